"""The robot's own pieces: its walking body and capsule, its limbs' clips (idle, walk, the two
jumps and the rocket attack), the hand it throws grenades from, the jump effect, and the
grenade template."""

from . import camera_shake, effects, values
from .builder import SceneObject, call
from .shapes import solid
from .widgets import sound_at

PLAYER_LAYER = values.LAYER_PLAYER
GRENADE = "Grenade"
MODEL = "Model"
HANDLER = "grenadeScript"
GRENADE_COUNT = values.GRENADE_COUNT


def _swing(path, length, degrees, *, phase=1):
    """A limb swinging about its joint: forward, back, forward, over LENGTH seconds."""
    keys = [{"time": round(t * length, 4), "euler": [phase * sign * degrees, 0, 0]}
            for t, sign in ((0, 1), (0.5, -1), (1, 1))]
    return {"path": f"{MODEL}/{path}", "keys": keys}


# Clips that do not jump set the looks back down, whatever cut a jump short.
_GROUNDED = {"path": MODEL, "keys": [{"time": 0, "position": [0, 0, 0], "euler": [0, 0, 0]}]}


def _limb_clip(name, length, legs, arms):
    # Every limb is keyed, still ones too, so a clip starts from its own pose.
    children = [_GROUNDED, _swing("LegL", length, legs), _swing("LegR", length, legs, phase=-1),
                _swing("ArmL", length, arms, phase=-1), _swing("ArmR", length, arms)]
    return {"name": name, "length": length, "loop": True, "children": children}


def _jump_clip(name, robo, spin):
    """The body's looks leave the ground and come back; SPIN turns them round on the way."""
    length = values.JUMP_SECONDS
    lift = [(0, 0), (0.15, -0.3), (0.4, values.JUMP_HEIGHT), (0.8, 0), (1, 0)]
    keys = [{"time": round(t * length, 4), "position": [0, y, 0],
             "euler": [0, spin * t * 360 if spin else 0, 0]} for t, y in lift]
    if spin:  # a whole turn needs keys closer than half a turn apart
        keys.insert(2, {"time": round(0.3 * length, 4), "position": [0, 1.0, 0],
                        "euler": [0, 0.3 * 360, 0]})
        keys.insert(4, {"time": round(0.6 * length, 4), "position": [0, 1.2, 0],
                        "euler": [0, 0.6 * 360, 0]})
    effect = {"time": round(0.15 * length, 4), "call": call(robo, HANDLER, "EffectActive")}
    return {"name": name, "length": length, "loop": False,
            "children": [{"path": MODEL, "keys": keys}], "events": [effect]}


def _rocket_clip():
    """The rocket arm comes up to aim and the recoil sets the robot back a step."""
    length = values.ROCKET_CLIP_SECONDS
    arm = {"path": f"{MODEL}/ArmR",
           "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": round(length * 0.3, 4),
                                                      "euler": [-90, 0, 0]},
                    {"time": length, "euler": [0, 0, 0]}]}
    recoil = {"keys": [{"time": 0, "position": [0, 0, 0]},
                       {"time": 0.1, "position": [0, 0, -values.ROCKET_RECOIL]}]}
    return {"name": "Rocket", "length": length, "loop": False, "children": [_GROUNDED, arm],
            "root": recoil}


def animate(robo):
    clips = [_limb_clip("Idle", values.IDLE_SECONDS, 0, values.IDLE_SWAY),
             _limb_clip("Walk", values.WALK_STEP_SECONDS, values.WALK_SWING,
                        values.WALK_SWING * 0.8),
             _jump_clip("Jump1", robo, 0), _jump_clip("Jump2", robo, 1), _rocket_clip()]
    transitions = [
        {"from": "Idle", "to": "Walk", "bool": "Walk", "value": True},
        {"from": "Walk", "to": "Idle", "bool": "Walk", "value": False},
        {"to": "Jump1", "bool": "Jump 1"},
        {"to": "Jump2", "bool": "Jump 2"},
        {"to": "Rocket", "bool": "Rocket"},
        *[{"from": clip, "to": "Idle", "atEnd": True} for clip in ("Jump1", "Jump2", "Rocket")],
    ]
    return robo.add("Animator", clips=clips, defaultClip="Idle", transitions=transitions)


def walking_body(robo, height):
    """An upright capsule that walks and turns; its physics can be held still."""
    radius = values.ROBO_CAPSULE_RADIUS
    robo.add("CapsuleCollider", radius=radius, height=height, center=[0, height / 2, 0])
    robo.add("WalkingBody", walkSpeed=values.ROBO_WALK_SPEED, turnSpeed=values.ROBO_TURN_SPEED)
    return robo.add("KinematicHold")


def hand(ids):
    """Where grenades leave the robot: its right hand, aimed a little upward."""
    return SceneObject(ids, "GrenadeHand", layer=PLAYER_LAYER, position=values.GRENADE_HAND,
                       euler=(-values.GRENADE_THROW_PITCH, 0, 0))


def eye(ids, palette):
    """Looks straight ahead from the robot's chest and keeps its crosshair on what it sees;
    with nothing in reach the crosshair rests as far ahead as the eye sees, in mid-view."""
    eye = SceneObject(ids, "Eye", layer=PLAYER_LAYER, position=values.ROBO_EYE)
    x, y, z = values.ROBO_EYE
    rest = SceneObject(ids, "CrossHairRest", layer=PLAYER_LAYER,
                       position=(x, y, z + values.EYE_REACH))
    marker = solid(ids, "CrossHair", "sphere", palette["spark"],
                   size=(values.CROSSHAIR_SIZE,) * 3, layer=values.LAYER_EFFECTS)
    # A sight drawn on screen over the marker, so the aim reads at any distance.
    marker.add("UIImage", sprite="crosshair")
    eye.add("EyeScript", CrossHair=marker.id)
    return eye, rest.adopt(marker)


def jump_effect(ids):
    effect = SceneObject(ids, "JumpEffect", tag=values.TAG_EFFECT, layer=values.LAYER_EFFECTS, active=False)
    return effect.add("ParticleEffect", duration=values.JUMP_SECONDS,
                      color=list(values.COLOURS["spark"]))


def arm_grenades(robo, hand_point, effect, counter):
    return robo.add(HANDLER, GrenadePos=hand_point.id, Grenade=GRENADE,
                    ForceValue=values.GRENADE_THROW_FORCE, Counter={"ref": counter.id},
                    Effect=effect.id, TotalGernade=values.GRENADE_COUNT)


def grenade(ids, palette):
    """A small ball under physics that passes through bodies and rolls on the ground; when its
    fuse runs out its first child, the blast, goes off. The blast pushes and damages enemies
    and wrecks traffic like a missile's, so it never blasts the robot that threw it."""
    size = values.GRENADE_DIAMETER
    obj = SceneObject(ids, GRENADE, tag=values.TAG_EFFECT, layer=values.LAYER_PLAYER_SHOTS,
                      scale=(size, size, size))
    obj.add("MeshRenderer", mesh="sphere", material={"ref": palette["police_navy"].id})
    obj.add("RigidBody", mass=values.GRENADE_MASS, drag=values.GRENADE_DRAG)
    obj.add("SphereCollider", radius=0.5)
    obj.add("ActivateTime", activateTime=values.GRENADE_FUSE_SECONDS,
            destroyTime=values.GRENADE_FUSE_SECONDS + values.EXPLOSION_SECONDS)
    unscaled = 1 / size
    blast = SceneObject(ids, "GrenadeBlast", tag=values.TAG_EFFECT, layer=values.LAYER_EFFECTS,
                        active=False, scale=(unscaled, unscaled, unscaled))
    blast.add("ExplosionEffect", multiplier=values.GRENADE_BLAST_MULTIPLIER)
    blast.add("ExplosionPhysicsForce", explosionForce=values.MISSILE_EXPLOSION_FORCE,
              Missile=True)
    camera_shake.near_player(blast)
    sound_at(blast, "grenade", play_on_enable=True)
    effects.explosion_flash(blast, values.EXPLOSION_SECONDS)
    return obj.adopt(blast)


TEMPLATES = (grenade,)
