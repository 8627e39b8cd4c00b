"""Shots and the launchers that fire them: the player's bullets and rocket, the enemies'
shells. A player's shot carries the tag "BigRobo", which is what lets it hurt enemies."""

from . import effects, values
from .builder import SceneObject
from .physics import body
from .shapes import solid
from .widgets import sound_at


def shot_kind(kind, *, cooldown=None):
    """A launcher's kind of shot; COOLDOWN overrides the kind's own."""
    return {"projectile": kind.projectile, "speed": kind.speed, "rapidFire": kind.rapid_fire,
            "cooldown": round(kind.cooldown if cooldown is None else cooldown, 4)}


def launcher(obj, kinds, *, muzzle=None, target=None, rocket=False, sound=None):
    """Makes OBJ a projectile launcher; it fires from MUZZLE (else from itself) and, unless
    it is a rocket launcher, turns every frame to face TARGET. Each shot plays SOUND."""
    if sound is not None:
        sound_at(obj, sound)
    fields = {"kinds": kinds, "repeatDelay": values.LAUNCHER_REPEAT_DELAY}
    if muzzle is not None:
        fields["muzzle"] = muzzle.id
    if target is not None:
        fields["target"] = target.id
    if rocket:
        fields["rocketLauncher"] = True
    return obj.add("ProjectileLauncher", **fields)


def _shot(ids, palette, name, *, player, radius, mass, gravity=False, layer=None):
    """A small ball under physics on its side's shot layer."""
    if layer is None:
        layer = values.LAYER_PLAYER_SHOTS if player else values.LAYER_ENEMY_SHOTS
    obj = SceneObject(ids, name, tag=values.TAG_BIG_ROBO if player else None, layer=layer)
    body(obj, mass, gravity=gravity)
    obj.add("SphereCollider", radius=radius)
    paint = "shot_player" if player else "shot_enemy"
    return obj.adopt(solid(ids, "Look", "sphere", palette[paint], size=(2 * radius,) * 3))


# The longest a shot flies before it goes out by itself.
SHOT_LIFETIME = 5.0


def _tracer(obj, paint):
    """A glowing streak behind the shot for as long as it flies, and a muzzle flash as it
    leaves the gun; the launcher's own sound goes with it."""
    return obj.add("ParticleEffect", duration=SHOT_LIFETIME,
                   color=list(values.COLOURS[paint]), look="tracer")


def _bullet(ids, palette, name, *, player, **flags):
    shot = _shot(ids, palette, name, player=player, radius=values.BULLET_RADIUS,
                 mass=values.BULLET_MASS)
    _tracer(shot, "shot_player" if player else "shot_enemy")
    return shot.add("ExplodingProjectile", impactPrefab=effects.IMPACT, **flags)


def player_bullet(ids, palette):
    """The vehicle's gun: a quarter of an enemy's base health a hit."""
    return _bullet(ids, palette, values.CAR_GUN.projectile, player=True, isBird=True)


def robo_bullet(ids, palette):
    """The robot's gun: a tenth a hit, but quick."""
    return _bullet(ids, palette, values.ROBO_GUN.projectile, player=True, isRobo=True)


def player_rocket(ids, palette):
    """The robot's homing rocket; its trail goes out when it strikes."""
    rocket = _shot(ids, palette, values.ROBO_ROCKET.projectile, player=True,
                   radius=values.SHELL_RADIUS, mass=values.ROCKET_MASS)
    trail = SceneObject(ids, "Trail", tag=values.TAG_EFFECT, layer=values.LAYER_EFFECTS,
                        position=(0, 0, -2 * values.SHELL_RADIUS))
    trail.add("ParticleEffect", duration=values.EXPLOSION_SECONDS,
              color=list(values.COLOURS["fire"]))
    rocket.add("ExplodingProjectile", impactPrefab=effects.IMPACT,
               explosionPrefab=effects.MISSILE_EXPLOSION, Missile=True,
               projectileSpeed=values.ROCKET_THRUST,
               projectileSpeedMultiplier=values.ROCKET_THRUST_GROWTH,
               particleKillGroup=trail.id)
    return rocket.adopt(trail)


def enemy_shell(ids, palette):
    """A turret's shell: it wears the player's health down a hit at a time."""
    return _bullet(ids, palette, values.ENEMY_GUNS["turret"].projectile, player=False)


def bazooka_shell(ids, palette):
    """A tank's shell: it drops, shoves the player's body it strikes and leaves a blast."""
    shell = _shot(ids, palette, values.ENEMY_GUNS["bazooka"].projectile, player=False,
                  radius=values.SHELL_RADIUS, mass=values.SHELL_MASS, gravity=True,
                  layer=values.LAYER_ENEMY_SHELLS)
    return shell.add("bazokaHitScript", blast=effects.BLAST)


def robo_round(ids, palette):
    """A robot chaser's round: a shooter bullet, which flies by itself."""
    obj = SceneObject(ids, values.ENEMY_GUNS["shooter"].projectile, layer=values.LAYER_ENEMY_SHOTS)
    obj.add("ShooterBullet", speed=values.ROBO_ROUND_SPEED, lifetime=values.ROBO_ROUND_LIFETIME)
    diameter = 2 * values.BULLET_RADIUS
    return obj.adopt(solid(ids, "Look", "sphere", palette["shot_enemy"], size=(diameter,) * 3))


TEMPLATES = (player_bullet, robo_bullet, player_rocket, enemy_shell, bazooka_shell, robo_round)
