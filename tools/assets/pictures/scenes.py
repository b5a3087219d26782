"""Scene previews for the contact sheet: pictures placed as the game places them, to check that
they line up (body and blink, chest stages, bones and covers, tools at their rest points)."""

# sprite rows: (file, x, y, extra) in the scene layer's coordinates; extra may hold
# anchor=(ax, ay), sx, sy (scale), rot (degrees), op (0..1), screen=True (not in the 0.8 layer)
HEART = 130 * 0.8 - 130 * 0.8   # heart scenes drawn as the second operation places them (shift below)


def room(extra=()):
    return [('Ph1_bg.png', 384, 707, dict(sy=1.25)), ('Ph1_Pillow.png', 388, 875, {}),
            ('Ph1_body.png', 297, 512, {})] + list(extra) + [('Ph1_Panel.png', 384, 150, {}),
                                                             ('Level.png', 70, 1214, {})]


def taka():
    return [('taka.png', 396, 600 - 20 * i, {}) for i in range(11)]


def dots():
    pts = [(360, 598), (342, 574), (328, 553), (315, 526), (312, 493), (316, 462), (327, 429), (345, 402), (365, 394),
           (451, 389), (464, 404), (479, 432), (494, 460), (503, 489), (496, 519), (488, 549), (474, 574), (451, 600),
           (411, 614)]
    return [('Ph1_Cutterhint.png', x, y, {}) for x, y in pts]


OPEN = [('Phase1_HeartOpenPartRed5.png', 407, 497, {}), ('Ph1_InnerHeart1.png', 409, 518, {})]
COVERS = [('Ph1_HeartCover2.png', 351, 491, {}), ('Ph1_HeartCover1.png', 467, 495, {})]
BONES = [('Ph1_HeartBone1.png', 406, 500, {}), ('Ph1_HeartBone2.png', 406, 500, {})]
BCOVERS = [('Ph1_HeartBoneCover2.png', 353, 499, dict(sx=0.7, sy=0.7)),
           ('Ph1_HeartBoneCover1.png', 469, 498, dict(sx=0.7, sy=0.7))]
UPPER = [('Phase1_HeartOpenPartUpper5.png', 397, 497, {})]

SCENES = [
    ('heart: patient with tool 0 marker', room([('Ph1_body1.png', 297, 512, {}), ('Indication.png', 400, 780, {}),
                                                ('Ph1_Tool_0.png', 384, 231, {}), ('Tool1ProgressBack.png', 708, 606, {}),
                                                ('Tool1ProgressBar.png', 708, 606, {}),
                                                ('Tool2_HeartMeter1.png', 537, 266, {}),
                                                ('Ph1_ToolUse_0.png', 412, 606, dict(anchor=(0.7, 0.8)))])),
    ('heart: cuff, thermometer, meter', room([('Ph1_ToolUse_2.png', 140, 264, dict(anchor=(0.1, 0))),
                                              ('Ph1_ToolUse_21.png', 140 - 36 + 221, 264 + 276, dict(anchor=(0.7, 0.25))),
                                              ('Indication.png', 418, 322, {}),
                                              ('Ph1_ToolUse_3.png', 330, 852, {}), ('Indication.png', 326, 935, {}),
                                              ('Tool4Hand.png', 402, 843, {}), ('Tool4Blood.png', 406, 561, {}),
                                              ('Ph1_ToolUse_4.png', 334, 460, {})])),
    ('heart: marker line, cut, blood', room([('Tool6Line.png', 397, 497, {}), ('Tool1Line2.png', 397, 497, {}),
                                             ('Tool1Line3.png', 397, 497, {}), ('Ph1_ToolUse_5.png', 301, 340, dict(anchor=(0.8, 0.3)))])),
    ('heart: chest opening (frame 3)', room([('Phase1_HeartOpenPartRed3.png', 402, 497, {}),
                                             ('Phase1_HeartOpenPartUpper3.png', 397, 497, {}),
                                             ('Ph1_ToolUse_93.png', 437, 500, {})])),
    ('heart: open, covered', room(OPEN + COVERS + BONES + BCOVERS + UPPER + [('Ph1_ToolUse_95.png', 417, 493, {})])),
    ('heart: bone covers open, saw path', room(OPEN + COVERS + BONES + UPPER + dots())),
    ('heart: bone held by the hand', room(OPEN + COVERS + [('Ph1_HeartBone1.png', 406, 500, {})] + UPPER +
                                          [('Ph1_Hand.png', 511, 120, {}),
                                           ('Ph1_HeartBone2.png', 398, 334, dict(rot=70))])),
    ('heart: heart uncovered', room(OPEN + [('Ph1_HeartBone1.png', 406, 500, {})] + UPPER)),
    ('heart: zoom popup (first op.)', room([('Ph1_ZoomBG.png', 384, 707, dict(sy=1.5)),
                                            ('Ph1_ZoomHeart.png', 386, 656 + 130, {}),
                                            ('Ph1_ZoomHeartPopup.png', 386, 656 + 130, {})] +
                                           [('Popup_HeartDirt%s.png' % n, x, y + 130, {}) for n, x, y in
                                            (('11', 189, 697), ('12', 580, 532), ('21', 360, 616), ('22', 77, 794),
                                             ('31', 376, 709), ('32', 518, 626))])),
    ('heart: stitches, lotion', room([('Tool1Line2.png', 397, 497, {})] + taka() + [('Taka_Lotion.png', 397, 497, dict(op=0.6))])),
    ('heart: bandage', room([('Tool1Line2.png', 397, 497, {})] + taka() + [('TakaPatto.png', 397, 497, dict(rot=90))])),
]


def layer_to_screen(x, y):
    return x, 1024 - (0.8 * y - 27.6)
