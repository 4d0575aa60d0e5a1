"""What each person is made of: low-poly parts bound rigidly to the rig's bones, coloured by material.

A part is ("box", bone, centre, size, colour) or ("ball", bone, centre, size, colour) in Blender's axes
(metres, z up, facing -y). The colour "Tint" marks the parts that take the renderer's material colour (a
uniform, a shirt, a sleeve), so one model serves several looks. "rifle" and "sniper" are carried in the
right hand as the aim pose holds them.
"""
import clips

COLOURS = {
    "skin": (0.82, 0.6, 0.45), "skin_dark": (0.45, 0.3, 0.2), "hair": (0.15, 0.1, 0.06),
    "hair_light": (0.65, 0.5, 0.25), "boots": (0.12, 0.1, 0.08), "belt": (0.2, 0.16, 0.1),
    "metal": (0.14, 0.15, 0.16), "wood": (0.38, 0.22, 0.12), "khaki": (0.5, 0.45, 0.32),
    "jeans": (0.2, 0.27, 0.45), "grey": (0.35, 0.36, 0.38), "helmet": (0.3, 0.34, 0.22),
    "helmet_tan": (0.55, 0.48, 0.33), "helmet_dark": (0.18, 0.2, 0.2), "vest": (0.22, 0.25, 0.17),
    "goggles": (0.1, 0.35, 0.45), "scarf": (0.4, 0.35, 0.3), "eyes": (0.05, 0.05, 0.05),
    "red": (0.6, 0.08, 0.06), "gold": (0.85, 0.65, 0.2), "black": (0.06, 0.06, 0.07),
    "orange": (0.9, 0.45, 0.1), "zombie": (0.45, 0.55, 0.38), "zombie_pale": (0.6, 0.62, 0.55),
    "zombie_dark": (0.3, 0.38, 0.3), "blood": (0.4, 0.02, 0.02), "rags": (0.35, 0.3, 0.25),
    "ghillie": (0.3, 0.36, 0.25), "navy": (0.15, 0.2, 0.32), "skirt": (0.5, 0.15, 0.3), "nvg": (0.3, 0.95, 0.4),
    "Tint": (1.0, 1.0, 1.0),
}


def box(bone, centre, size, colour):
    return ("box", bone, centre, size, colour)


def ball(bone, centre, size, colour):
    return ("ball", bone, centre, size, colour)


def _limbs(sleeve, hand, trousers, boots, bulk=1.0):
    """Arms and legs on the rest pose (arms hanging at the sides)."""
    parts = []
    for s in (1, -1):
        side = ".L" if s > 0 else ".R"
        parts += [box("UpperArm" + side, (s * 0.23, 0, 1.3), (0.12 * bulk, 0.13 * bulk, 0.3), sleeve),
                  box("LowerArm" + side, (s * 0.26, 0, 1.04), (0.1 * bulk, 0.11 * bulk, 0.26), sleeve),
                  box("Hand" + side, (s * 0.275, 0, 0.87), (0.08, 0.09, 0.11), hand),
                  box("UpperLeg" + side, (s * 0.105, 0, 0.72), (0.16 * bulk, 0.18 * bulk, 0.44), trousers),
                  box("LowerLeg" + side, (s * 0.11, 0, 0.31), (0.13 * bulk, 0.15 * bulk, 0.42), trousers),
                  box("Foot" + side, (s * 0.11, -0.04, 0.05), (0.12, 0.26, 0.1), boots)]
    return parts


def _torso(shirt, trousers, belt=None, bulk=1.0):
    parts = [box("Hips", (0, 0, 1.0), (0.34 * bulk, 0.2 * bulk, 0.16), trousers),
             box("Spine", (0, 0, 1.17), (0.34 * bulk, 0.2 * bulk, 0.2), shirt),
             box("Chest", (0, 0, 1.36), (0.42 * bulk, 0.24 * bulk, 0.24), shirt),
             box("Neck", (0, 0, 1.53), (0.1, 0.1, 0.08), "skin")]
    if belt:
        parts.append(box("Hips", (0, 0, 1.07), (0.36 * bulk, 0.22 * bulk, 0.05), belt))
    return parts


def _head(skin="skin", hair=None, eyes="eyes"):
    parts = [ball("Head", (0, 0, 1.67), (0.22, 0.24, 0.26), skin),
             box("Head", (0.05, -0.115, 1.69), (0.035, 0.02, 0.03), eyes),
             box("Head", (-0.05, -0.115, 1.69), (0.035, 0.02, 0.03), eyes),
             box("Head", (0, -0.125, 1.65), (0.04, 0.04, 0.05), skin)]
    if hair:
        parts.append(ball("Head", (0, 0.02, 1.74), (0.235, 0.25, 0.16), hair))
    return parts


def _helmet(colour, strap=True):
    parts = [ball("Head", (0, 0.01, 1.76), (0.29, 0.31, 0.2), colour),
             box("Head", (0, 0, 1.72), (0.3, 0.32, 0.03), colour)]
    if strap:
        parts.append(box("Head", (0, -0.02, 1.6), (0.23, 0.03, 0.02), "belt"))
    return parts


def soldier(look):
    """Three soldiers, apart at a glance: a rifleman in a dark vest and round helmet; a scout with rolled
    sleeves, goggles on a tan helmet and a tall pack with a bedroll; a gunner in a wide dark helmet and scarf,
    khaki trousers with knee pads and dark gloves. The tint is the mission's uniform."""
    if look == "a":
        return (_torso("Tint", "Tint", "belt") + _limbs("Tint", "skin", "Tint", "boots") + _head() + _helmet("helmet") +
                [box("Chest", (0, -0.02, 1.33), (0.46, 0.29, 0.3), "vest"),
                 box("Chest", (0.1, -0.16, 1.27), (0.11, 0.05, 0.11), "vest"),
                 box("Chest", (-0.1, -0.16, 1.27), (0.11, 0.05, 0.11), "vest"),
                 box("Chest", (0.22, 0, 1.47), (0.1, 0.26, 0.06), "vest"),
                 box("Chest", (-0.22, 0, 1.47), (0.1, 0.26, 0.06), "vest"), "rifle"])
    if look == "b":
        return (_torso("Tint", "Tint", "belt") + _limbs("Tint", "skin", "Tint", "boots") + _head() + [
            box("LowerArm.L", (0.26, 0, 1.0), (0.095, 0.105, 0.2), "skin"),
            box("LowerArm.R", (-0.26, 0, 1.0), (0.095, 0.105, 0.2), "skin")] + _helmet("helmet_tan") + [
            box("Head", (0, -0.1, 1.78), (0.22, 0.05, 0.06), "goggles"),
            box("Chest", (0, 0.2, 1.3), (0.34, 0.2, 0.44), "khaki"),
            box("Chest", (0, 0.2, 1.56), (0.44, 0.16, 0.12), "wood"), "rifle"])
    return (_torso("Tint", "khaki", "belt") + _limbs("Tint", "black", "khaki", "boots") + _head() +
            _helmet("helmet_dark", strap=False) + [
        box("Head", (0, 0, 1.72), (0.4, 0.42, 0.03), "helmet_dark"),
        box("Head", (0, -0.09, 1.59), (0.2, 0.08, 0.09), "scarf"),
        box("Chest", (0, 0, 1.46), (0.32, 0.28, 0.09), "scarf"),
        box("LowerLeg.L", (0.11, -0.07, 0.5), (0.14, 0.04, 0.1), "black"),
        box("LowerLeg.R", (-0.11, -0.07, 0.5), (0.14, 0.04, 0.1), "black"),
        box("Chest", (0.16, -0.14, 1.3), (0.07, 0.04, 0.12), "belt"), "rifle"])


def civilian(kind):
    """A man in a shirt and jeans, a woman with long hair and a skirt; the shirt is the tint."""
    if kind == "man":
        return (_torso("Tint", "jeans", "belt") + _limbs("Tint", "skin", "jeans", "boots") +
                _head(hair="hair"))
    return (_torso("Tint", "skirt") + _limbs("Tint", "skin", "skin", "black", bulk=0.9) +
            _head(hair="hair_light") + [box("Head", (0, 0.09, 1.52), (0.22, 0.08, 0.3), "hair_light"),
                                        box("Hips", (0, 0, 0.85), (0.38, 0.26, 0.3), "skirt")])


def boss():
    """The boss: broad, in black with a red beret and sash, dark glasses and a gold rifle."""
    return (_torso("black", "black", "gold", bulk=1.25) + _limbs("black", "skin", "black", "boots", bulk=1.2) +
            _head(eyes="black") + [
                box("Head", (0, -0.12, 1.69), (0.2, 0.03, 0.05), "black"),
                ball("Head", (0.03, 0.0, 1.79), (0.27, 0.27, 0.09), "red"),
                box("Chest", (0, -0.01, 1.35), (0.06, 0.33, 0.3), "red"),
                box("Chest", (0.18, -0.13, 1.44), (0.08, 0.03, 0.04), "gold"),
                box("Chest", (-0.18, -0.13, 1.44), (0.08, 0.03, 0.04), "gold"),
                box("Head", (0, -0.13, 1.6), (0.14, 0.03, 0.03), "hair"), "rifle_gold"])


def prisoner():
    """An orange jumpsuit, a shaved head, hands tied behind the back."""
    return (_torso("orange", "orange") + _limbs("orange", "skin", "orange", "boots") + _head(hair="hair") +
            [box("Hand.L", (0.275, 0, 0.9), (0.1, 0.11, 0.04), "belt"),
             box("Hand.R", (-0.275, 0, 0.9), (0.1, 0.11, 0.04), "belt")])


def zombie(kind):
    """Three zombies: a walker in rags, a hunched brute, a thin runner; the rags are the tint."""
    if kind == "walker":
        return (_torso("Tint", "rags") + _limbs("zombie", "zombie", "rags", "boots") +
                _head("zombie", hair="hair", eyes="blood") + [box("Chest", (0.08, -0.125, 1.33), (0.12, 0.02, 0.1),
                                                                  "blood")])
    if kind == "brute":
        return (_torso("Tint", "rags", "belt", bulk=1.4) + _limbs("zombie_dark", "zombie_dark", "rags", "boots",
                                                                  bulk=1.45) +
                _head("zombie_dark", eyes="blood") + [box("Chest", (0, 0.08, 1.45), (0.5, 0.2, 0.18), "zombie_dark")])
    return (_torso("Tint", "jeans", bulk=0.85) + _limbs("zombie_pale", "zombie_pale", "jeans", "black", bulk=0.8) +
            _head("zombie_pale", hair="black", eyes="blood") + [box("Spine", (-0.08, -0.105, 1.2), (0.1, 0.02, 0.12),
                                                                    "blood")])


def player(n):
    """The shop's characters, one model each, told apart by headgear and outline before colour: the tint (the
    shop card's colour) covers the whole outfit. A recruit in a patrol cap, a ranger in a boonie hat and a
    ghillie cape, a ghost in a hood and balaclava with goggles, a commando with bare arms, a bandana and a
    bandolier, a phantom in a helmet with night-vision tubes and a long coat."""
    if n == 0:
        return (_torso("Tint", "Tint", "belt") + _limbs("Tint", "skin", "Tint", "boots") + _head(hair="hair") + [
            ball("Head", (0, 0.01, 1.76), (0.25, 0.27, 0.13), "Tint"),
            box("Head", (0, -0.15, 1.755), (0.2, 0.1, 0.02), "black"),
            box("Chest", (0.1, -0.125, 1.4), (0.09, 0.02, 0.07), "belt"), "sniper"])
    if n == 1:
        return (_torso("Tint", "Tint", "belt") + _limbs("Tint", "skin", "Tint", "boots") + _head() + [
            ball("Head", (0, 0.01, 1.75), (0.26, 0.28, 0.15), "Tint"),
            box("Head", (0, 0.01, 1.75), (0.46, 0.48, 0.025), "Tint"),
            box("Chest", (0, 0.15, 1.3), (0.48, 0.1, 0.42), "ghillie"),
            box("Spine", (0, 0.15, 1.08), (0.44, 0.08, 0.24), "ghillie"),
            box("Chest", (0, 0.16, 1.52), (0.3, 0.1, 0.1), "ghillie"), "sniper"])
    if n == 2:
        return (_torso("Tint", "Tint", "black") + _limbs("Tint", "black", "Tint", "black") + _head("black", eyes="skin") + [
            ball("Head", (0, 0.06, 1.71), (0.3, 0.28, 0.32), "Tint"),
            box("Head", (0, -0.11, 1.76), (0.24, 0.06, 0.06), "goggles"),
            box("Chest", (0, -0.01, 1.33), (0.45, 0.28, 0.28), "black"),
            box("Chest", (0, 0.17, 1.32), (0.3, 0.12, 0.34), "black"), "sniper"])
    if n == 3:
        return (_torso("Tint", "Tint", "belt") + _limbs("skin", "skin", "Tint", "boots", bulk=1.1) +
                _head(hair="hair") + [
            box("UpperArm.L", (0.23, 0, 1.38), (0.14, 0.15, 0.14), "Tint"),
            box("UpperArm.R", (-0.23, 0, 1.38), (0.14, 0.15, 0.14), "Tint"),
            box("Head", (0, 0, 1.73), (0.25, 0.27, 0.05), "red"),
            box("Head", (0.05, 0.15, 1.68), (0.04, 0.04, 0.14), "red"),
            box("Chest", (0, -0.005, 1.35), (0.47, 0.27, 0.06), "gold"),
            box("Chest", (0, 0, 1.36), (0.06, 0.27, 0.3), "belt"), "sniper"])
    return (_torso("Tint", "Tint", "black") + _limbs("Tint", "black", "Tint", "black") + _head(eyes="black") + [
        box("Head", (0, -0.1, 1.61), (0.22, 0.06, 0.1), "black"),
        ball("Head", (0, 0.01, 1.76), (0.3, 0.32, 0.2), "Tint"),
        box("Head", (0.05, -0.15, 1.78), (0.05, 0.1, 0.05), "black"),
        box("Head", (-0.05, -0.15, 1.78), (0.05, 0.1, 0.05), "black"),
        box("Head", (0.05, -0.205, 1.78), (0.045, 0.01, 0.045), "nvg"),
        box("Head", (-0.05, -0.205, 1.78), (0.045, 0.01, 0.045), "nvg"),
        box("Chest", (0.22, 0, 1.46), (0.12, 0.28, 0.08), "black"),
        box("Chest", (-0.22, 0, 1.46), (0.12, 0.28, 0.08), "black"),
        box("Hips", (0, 0.02, 0.8), (0.4, 0.25, 0.34), "Tint"), "sniper"])


def first_person():
    """Only the arms and the rifle: the player's own body is never in view."""
    parts = []
    for s in (1, -1):
        side = ".L" if s > 0 else ".R"
        parts += [box("UpperArm" + side, (s * 0.23, 0, 1.3), (0.12, 0.13, 0.3), "Tint"),
                  box("LowerArm" + side, (s * 0.26, 0, 1.04), (0.1, 0.11, 0.26), "Tint"),
                  box("Hand" + side, (s * 0.275, 0, 0.87), (0.08, 0.09, 0.11), "black")]
    return parts + ["rifle"]


MODELS = {
    "soldier_a": (soldier("a"), clips.soldier()),
    "soldier_b": (soldier("b"), clips.soldier()),
    "soldier_c": (soldier("c"), clips.soldier()),
    "civilian_man": (civilian("man"), clips.civilian()),
    "civilian_woman": (civilian("woman"), clips.civilian()),
    "boss": (boss(), clips.soldier()),
    "prisoner": (prisoner(), clips.prisoner()),
    "zombie_walker": (zombie("walker"), clips.zombie()),
    "zombie_brute": (zombie("brute"), clips.zombie()),
    "zombie_runner": (zombie("runner"), clips.zombie()),
    **{f"player_{n}": (player(n), clips.player()) for n in range(5)},
    "first_person_rifle": (first_person(), clips.first_person()),
}
