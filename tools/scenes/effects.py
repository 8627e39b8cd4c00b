"""Effect templates: impacts, blasts, explosions and wrecks, and the two effects the level
loads by name ("VFX" at the finish, "FxExplosion" on a car whose collision health ran out).

Short effects remove themselves when done; the wrecks of enemies and traffic are removed by
the game, and the player's wreck stays."""

from . import camera_shake, values
from .builder import SceneObject, remove
from .shapes import solid
from .widgets import sound_at

EFFECTS = values.LAYER_EFFECTS
IMPACT = "BulletImpact"
BLAST = "Blast"
MISSILE_EXPLOSION = "MissileExplosion"
ENEMY_DEBRIS = "EnemyDebris"
TRAFFIC_DEBRIS = "TrafficDebris"
PLAYER_WRECK = "PlayerWreck"


def _fades(obj, seconds):
    return obj.add("SceneEvent", delay=seconds, bindings=[remove(obj)])


def _flash(obj, paint, seconds, look=None):
    fields = {"look": look} if look else {}
    return obj.add("ParticleEffect", duration=seconds, color=list(values.COLOURS[paint]), **fields)


def explosion_flash(obj, seconds):
    """A fireball that swells and dies into smoke, with debris thrown out of it."""
    return _flash(obj, "fire", seconds, "explosion")


def _ball_look(ids, palette, paint, diameter):
    return solid(ids, "Look", "sphere", palette[paint], size=(diameter,) * 3)


def impact(ids, palette):
    obj = SceneObject(ids, IMPACT, tag=values.TAG_EFFECT, layer=EFFECTS)
    _flash(obj, "spark", values.IMPACT_SECONDS)
    sound_at(obj, "impact", play_on_enable=True)
    return _fades(obj, values.IMPACT_SECONDS).adopt(_ball_look(ids, palette, "spark", 0.4))


def blast(ids, palette):
    """A bazooka shell's blast: it hurts enemies and wrecks traffic that it touches."""
    radius = values.BLAST_RADIUS
    obj = SceneObject(ids, BLAST, tag=values.TAG_EFFECT, layer=EFFECTS)
    obj.add("SphereCollider", radius=radius, isTrigger=True).add("EffectBlast")
    camera_shake.near_player(obj)
    explosion_flash(obj, values.BLAST_SECONDS)
    return _fades(obj, values.BLAST_SECONDS)


def missile_explosion(ids, palette):
    """A missile's explosion: it pushes, damages enemies and wrecks traffic, never the player."""
    obj = SceneObject(ids, MISSILE_EXPLOSION, tag=values.TAG_EFFECT, layer=EFFECTS)
    obj.add("ExplosionEffect", multiplier=values.MISSILE_EXPLOSION_MULTIPLIER)
    obj.add("ExplosionPhysicsForce", explosionForce=values.MISSILE_EXPLOSION_FORCE, Missile=True)
    camera_shake.near_player(obj)
    sound_at(obj, "explosion", play_on_enable=True)
    explosion_flash(obj, values.EXPLOSION_SECONDS)
    return _fades(obj, values.EXPLOSION_SECONDS)


def _wreck(ids, palette, name, *, burning=False):
    obj = SceneObject(ids, name, tag=values.TAG_EFFECT, layer=EFFECTS)
    for k, (offset, size) in enumerate(values.DEBRIS_PIECES, 1):
        obj.adopt(solid(ids, f"Piece{k}", "cube", palette["charred"], position=offset, size=size))
    sound_at(obj, "wreck_fire", play_on_enable=True)
    # A burning wreck's smoke starts as flame at its base.
    return _flash(obj, "fire" if burning else "charred", values.SMOKE_SECONDS, "smoke")


def enemy_debris(ids, palette):
    return _wreck(ids, palette, ENEMY_DEBRIS)


def traffic_debris(ids, palette):
    return _wreck(ids, palette, TRAFFIC_DEBRIS)


def player_wreck(ids, palette):
    return _wreck(ids, palette, PLAYER_WRECK, burning=True)


def finish_effect(ids, palette):
    obj = SceneObject(ids, "VFX", tag=values.TAG_EFFECT, layer=EFFECTS)
    obj.add("AudioSource", clip="finish_fanfare", playOnEnable=True)
    _flash(obj, "finish", values.FINISH_EFFECT_SECONDS)
    return _fades(obj, values.FINISH_EFFECT_SECONDS)


def car_explosion(ids, palette):
    """Rides on the wrecked car and burns on."""
    obj = SceneObject(ids, "FxExplosion", tag=values.TAG_EFFECT, layer=EFFECTS)
    obj.add("ExplosionEffect", multiplier=1.0)
    sound_at(obj, "explosion", play_on_enable=True)
    return explosion_flash(obj, values.EXPLOSION_SECONDS)


# Each makes one file, named after its object: templates, and resources loaded by name.
TEMPLATES = (impact, blast, missile_explosion, enemy_debris, traffic_debris, player_wreck)
RESOURCES = (finish_effect, car_explosion)
