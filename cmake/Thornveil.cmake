# The game's subsystems, in the order they build on each other (ARCHITECTURE.md); scripts/check-layering
# reads this list.
set(THORNVEIL_SUBSYSTEMS data foundation presentation world units king buildings beasts hunting
    museum autobattler godpowers visitors shop services scenes)
