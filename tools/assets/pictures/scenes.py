"""Scene previews for the contact sheet: pictures placed as the game places them, to check that
they line up (body and blink, chest stages, bones and covers, tools at their rest points)."""

# sprite rows: (file, x, y, extra) in the scene layer's coordinates; extra may hold
# anchor=(ax, ay), sx, sy (scale), rot (degrees), op (0..1), screen=True (not in the 0.8 layer)
HEART = 130 * 0.8 - 130 * 0.8   # heart scenes drawn as the second operation places them (shift below)


def room(extra=(), top=()):
    return [('Ph1_bg.png', 384, 707, dict(sy=1.25)), ('Ph1_Pillow.png', 388, 875, {}),
            ('Ph1_body.png', 297, 512, {})] + list(extra) + [('Ph1_Panel.png', 384, 150, {}),
                                                             ('Level.png', 70, 1214, {})] + list(top)


def icon(name, home=(384, 241), w=180, h=165):
    """A panel icon at its home (panel space) in layer coordinates (the panel is 768 x 360 at 384, 150)."""
    return (name, home[0], home[1] - 30, {})


def chair_scene(extra=(), top=()):
    return [('Phase4_bg.png', 384, 707, dict(sy=1.25)), ('Phase4_chair.png', 374, 474, {}),
            ('Phase4_Character.png', 411, 739, {}), ('Phase4_leg.png', 247, 429, {})] + list(extra) + \
           [('Phase4_leg-cloth.png', 398, 271, {}), ('Ph1_Panel.png', 384, 150, {}), ('Level.png', 70, 1214, {})] + \
           list(top)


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

M = 162.5     # menus are scaled about the window centre but not moved down: shift their y for the preview


def menu(rows):
    return [(n, x, y + M, e) for n, x, y, e in rows]


SCENES = [
    ('main menu', menu([('MS_bg.png', 384, 512, dict(sy=1.25)), ('MS_Char1.png', 377, 297, {}),
                        ('MS_title.png', 542, 1127, dict(anchor=(0.5, 1))), ('MS_play.png', 133, 570, {}),
                        ('MS_SoundON.png', 710, 720, {}), ('MS_RateUs.png', 710, 570, {}),
                        ('MS_MoreApp.png', 710, 420, {})])),
    ('level screen', menu([('LS_bg.png', 384, 512, dict(sy=1.25)), ('Home.png', 70, 1084, {}),
                           ('LS_Level_3.png', 384, 512, {}), ('LS_next.png', 698, 512, {}),
                           ('LS_back.png', 70, 512, dict(op=150 / 255))])),
    ('heart: patient with tool 0 marker', room([('Ph1_body1.png', 297, 512, {}), ('Indication.png', 400, 780, {}),
                                                ('Ph1_Tool_0.png', 384, 231, {}), ('Tool1ProgressBack.png', 708, 606, {}),
                                                ('Tool1ProgressBar.png', 708, 606, {}),
                                                ('Tool2_HeartMeter1.png', 537, 266, {}),
                                                ('Ph1_ToolUse_0.png', 412, 606, dict(anchor=(0.7, 0.8)))])),
    ('heart: cuff, thermometer, meter', room([], [('Ph1_ToolUse_2.png', 140, 264, dict(anchor=(0.1, 0))),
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
    ('heart: bone held by the hand', room(OPEN + COVERS + [('Ph1_HeartBone1.png', 406, 500, {})] + UPPER,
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
    ('heart repair: zoom popup', room([('Ph1_ZoomBG.png', 384, 707, dict(sy=1.5)), ('Ph2_ZoomHeart1.png', 386, 656, {}),
                                       ('Ph1_ZoomCutClip.png', 382, 842, {}), ('Ph1_ZoomCutClip.png', 377, 768, {}),
                                       ('Indication.png', 325, 791, {})],
                                      [icon('Ph2_Tool_6.png', (384, 261)), ('Ph2_ToolUse_61.png', 435, 905, dict(anchor=(0.8, 0.2)))])),
    ('heart repair: patch and stitches', room([('Ph1_ZoomBG.png', 384, 707, dict(sy=1.5)), ('Ph2_ZoomHeart2.png', 386, 656, {}),
                                               ('Ph2_ToolUse_5.png', 326, 800, {})] +
                                              [('taka.png', x, y, dict(rot=90)) for x, y in
                                               ((313, 876), (360, 869), (302, 728), (350, 736))],
                                              [('Ph2_ToolUse_31.png', 147, 862, dict(anchor=(0.2, 0.6), flip=True)),
                                               ('Ph1_Hand.png', 511, 120, {})])),
    ('tummy: examination', room([('Ph3_Tool_1_Hint.png', 432, 423, {}), ('Ph3_Tool_1_1.png', 128, 511, {}),
                                 ('Ph3_Tool_1_2.png', 128 - 100 + 37, 511 - 85 + 67, {}),
                                 ('Thermometer_3.png', 645, 477, {}), ('Ph3_Tool_31.png', 230, 414, {})],
                                [('Ph3_Tool_41.png', 672, 513, dict(anchor=(0.9, 0.4))),
                                 ('Ph3_Tool_4_Hint.png', 274, 416, dict(sx=0.7, sy=0.7))])),
    ('tummy: stomach, germs, plate', room([('Ph3_Stomuch.png', 393, 458, {})] +
                                          [('Stomuch_Jerm_%d.png' % (1 if i < 3 else 2), x, y, {}) for i, (x, y) in
                                           enumerate(((339, 520), (419, 421), (483, 455), (365, 473), (338, 402), (402, 375)))] +
                                          [('Stomuch_Jerm_Plate.png', 683, 546, {}), ('Ph3_ToolUse_63.png', 380, 527, {}),
                                           ('YellowDirtBall1.png', 414, 504, {}), ('YellowDirtBall2.png', 461, 429, {}),
                                           ('RedDirt.png', 469, 481, {}), ('RedDirt.png', 339, 383, {})] +
                                          [('Stomuch_Jerm_1.png', 683 - 85 + 58, 546 - 160 + 239, {}),
                                           ('Stomuch_Jerm_2.png', 683 - 85 + 100, 546 - 160 + 82, {})],
                                          [('Ph3_Tool_12.png', 412, 193, {}), ('Ph3_Tool_12Bootle.png', 412 - 180 + 265, 193 - 85 + 179, {}),
                                           ('Ph3_ToolUse_12.png', 412 - 180 + 177, 193 - 85 + 66, {})])),
    ('tummy: bugs popup', room([('Ph3_Stomuch.png', 393, 458, {})],
                               [('InsectPopup.png', 384, 707, {})] +
                               [('InsectPopup_Insect%s.png' % (1 if i < 5 else 2), 384 - 384 + x, 707 - 672 + y, {})
                                for i, (x, y) in enumerate(((75, 1061), (581, 1039), (469, 743), (87, 571), (634, 368),
                                                            (184, 847), (653, 868), (312, 660), (684, 551), (86, 317),
                                                            (387, 331)))])),
    ('tummy: the end', room([], [('Ph3_Final_bg.png', 384, 707, dict(sy=1.25)), ('Ph3_Final_boy.png', 566, 378, {})])),
    ('leg: wound, hooks', chair_scene([('Ph4_Tool_4_Injury2.png', 234, 449, {}), ('Ph4_ToolUse_4.png', 125, 443, dict(rot=5)),
                                       ('Ph4_ToolUse_4.png', 338, 452, dict(rot=-10, flip=True))])),
    ('leg: scrape and cut line', chair_scene([('Ph4_Tool_1_injury.png', 229, 506, {}), ('Ph4_Tool_3_line.png', 234, 449, {})])),
    ('leg: stitches', chair_scene([('Ph4_Tool_5_injury.png', 234, 449, {})] +
                                  [('Ph4_Tool_7_tanka.png', x, y, {}) for x, y in
                                   ((239, 382), (236, 398), (235, 415), (235, 431), (232, 450), (234, 468), (233, 488), (231, 503))])),
    ('leg: bandage', chair_scene([('Ph4_Tool_8_Pata%d.png' % k, 248, 460, {}) for k in (4, 3, 2, 1)])),
    ('leg: bone popup', chair_scene([], [('Complete_PopupBg.png', 384, 707, {}), ('Ph4_BonePopup.png', 405, 652, {}),
                                         ('Ph4_BoneInjury.png', 412, 625, {}), ('Ph4_BoneDirt_1.png', 318, 674, {}),
                                         ('Ph4_BoneDirt_2.png', 317, 633, {}), ('Ph4_BoneDirt_3.png', 511, 670, {}),
                                         ('Ph4_BoneDirt_4.png', 514, 638, {}), ('Ph4_ToolUse_6.png', 497, 444, dict(anchor=(0.8, 0.2)))])),
]


def layer_to_screen(x, y):
    return x, 1024 - (0.8 * y - 27.6)
