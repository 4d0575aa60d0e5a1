"""The particle effects' looks, for the other generator modules: muzzle flashes, tracers, blood, dust, sparks,
splinters, leaves, water, smoke, flames and explosions, each a ParticleSystem component.

`particles(kind, **fields)` gives the component of one kind, with any field set otherwise by keyword.
"""

_ADD = {"Additive": True}

KINDS = {
    # A short hot burst at the muzzle that swells and cools to nothing.
    "muzzle": {"Duration": 0.08, "BurstCount": 10, "StartLifetime": 0.07, "StartSpeed": 3, "SpeedSpread": 0.6,
               "StartSize": 0.18, "SizeOverLifetime": 1.8, "StartColor": "#ffd070", "EndColor": "#ff600000",
               "ShapeAngle": 20, **_ADD},
    # A thin unbroken streak left behind a flying bullet, white-hot at the bullet and thinning to orange
    # behind it, laid by the metre so that the slowed bullet camera sees it whole.
    "tracer": {"Duration": 1, "Looping": True, "BurstCount": 0, "EmissionRate": 0, "RateOverDistance": 80,
               "StartLifetime": 0.3, "StartSpeed": 0, "StartSize": 0.016, "SizeOverLifetime": 0.3,
               "StartColor": "#ffd890b0", "EndColor": "#ff602000", **_ADD},
    "blood": {"Duration": 0.5, "BurstCount": 16, "StartLifetime": 0.45, "StartSpeed": 2.5, "SpeedSpread": 0.7,
              "StartSize": 0.09, "StartColor": "#a01010", "EndColor": "#50000000", "GravityModifier": 1,
              "ShapeAngle": 50},
    "dust": {"Duration": 1, "BurstCount": 12, "StartLifetime": 0.8, "StartSpeed": 1.6, "SpeedSpread": 0.8,
             "StartSize": 0.25, "SizeOverLifetime": 3, "StartColor": "#b0a08ac0", "EndColor": "#b0a08a00",
             "GravityModifier": -0.05, "ShapeAngle": 45},
    "sparks": {"Duration": 0.5, "BurstCount": 14, "StartLifetime": 0.25, "StartSpeed": 6, "SpeedSpread": 0.7,
               "StartSize": 0.05, "StartColor": "#ffe080", "EndColor": "#ff600000", "GravityModifier": 1.5,
               "ShapeAngle": 40, **_ADD},
    "splinters": {"Duration": 1, "BurstCount": 12, "StartLifetime": 0.6, "StartSpeed": 3, "SpeedSpread": 0.6,
                  "StartSize": 0.08, "StartColor": "#8a6038", "EndColor": "#8a603800", "GravityModifier": 1.2,
                  "ShapeAngle": 45},
    "leaves": {"Duration": 1.5, "BurstCount": 14, "StartLifetime": 1.2, "StartSpeed": 1.5, "SpeedSpread": 0.7,
               "StartSize": 0.12, "StartColor": "#4a7a2a", "EndColor": "#4a7a2a00", "GravityModifier": 0.3,
               "ShapeAngle": 70},
    "water": {"Duration": 1, "BurstCount": 18, "StartLifetime": 0.6, "StartSpeed": 4, "SpeedSpread": 0.5,
              "StartSize": 0.12, "StartColor": "#d0e8ffd0", "EndColor": "#d0e8ff00", "GravityModifier": 1.5,
              "ShapeAngle": 20},
    "glow": {"Duration": 1, "BurstCount": 20, "StartLifetime": 0.6, "StartSpeed": 1.5, "StartSize": 0.3,
             "StartColor": "#ffffa0", "EndColor": "#ffc04000", "ShapeAngle": 90, **_ADD},
    "smoke": {"Duration": 1, "Looping": True, "BurstCount": 0, "EmissionRate": 14, "StartLifetime": 2.4,
              "StartSpeed": 1.2, "StartSize": 1.0, "SizeOverLifetime": 2.5, "StartColor": "#505050c0",
              "EndColor": "#60606000", "GravityModifier": -0.15, "ShapeAngle": 15},
    "flames": {"Duration": 1, "Looping": True, "BurstCount": 0, "EmissionRate": 25, "StartLifetime": 1.2,
               "StartSpeed": 2, "StartSize": 1.3, "SizeOverLifetime": 0.4, "StartColor": "#ff8020",
               "EndColor": "#ff200000", "GravityModifier": -0.2, "ShapeAngle": 25, **_ADD},
    "explosion": {"Duration": 2, "BurstCount": 60, "EmissionRate": 10, "StartLifetime": 1.3, "StartSpeed": 7,
                  "SpeedSpread": 0.7, "StartSize": 1.6, "SizeOverLifetime": 2, "StartColor": "#ffa030",
                  "EndColor": "#30303000", "GravityModifier": -0.1, "ShapeAngle": 80},
}


def particles(kind, **fields):
    """The ParticleSystem component of one kind; a burst plays once unless the kind loops."""
    component = {"type": "ParticleSystem", "Looping": False, "EmissionRate": 0, "ColorOverLifetime": True,
                 **KINDS[kind]}
    component.update(fields)
    return component
