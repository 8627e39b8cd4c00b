"""The "MainMenu" scene: showroom, garage, level selection, cash chest and reward cards."""

from . import chest, garage, keys, level_select, menu, replays, reward_cards, settings, showroom
from .builder import IdBlock, SceneObject, scene
from .shapes import Palette
from .widgets import panel, sound


def build():
    palette = Palette(IdBlock(1, 99))
    room = showroom.build(IdBlock(100), palette)
    ids = IdBlock(1100)
    music = sound(ids, "MenuMusic", "menu_theme", play_on_enable=True, loop=True, music=True)
    canvas = SceneObject(ids, "Canvas").add("MainMenuScript")
    # The menu, the garage and the level selection take the screen one at a time.
    main_panel = panel(ids, "MainMenuPanel", alternative=True)
    selection = panel(ids, "SelectionPanel", active=False, alternative=True)
    garage_panel = panel(ids, "GaragePanel", alternative=True)

    level_selection = level_select.build(IdBlock(3000), garage_panel)
    selection.adopt(garage_panel, level_selection)
    garage_object = garage.build(IdBlock(2000), garage_panel, room,
                                 level_selection=level_selection, main_menu=main_panel,
                                 selection=selection)
    cash_chest = chest.build(IdBlock(4000), music)
    reward_card = reward_cards.build(IdBlock(5000))
    exit_question = menu.build(IdBlock(6000), canvas, main_panel, selection, cash_chest,
                               reward_card)
    settings_ids = IdBlock(settings.ID_BLOCK, 100)
    settings_panel = settings.panel(settings_ids)
    main_panel.adopt(settings.open_button(settings_ids, settings_panel, settings.MENU_OPEN))
    replays_button, replays_panel = replays.menu_list()
    main_panel.adopt(replays_button)
    canvas.adopt(main_panel, selection, cash_chest.dialog, reward_card, exit_question,
                 settings_panel, replays_panel)
    # The showroom starts up before the garage, which then sets what the showroom reset.
    keys.add_shortcuts(canvas, level_keys=False)
    return scene([palette.root, room.root, music, garage_object, canvas])
