# The game's subsystems, in the order they build on each other.
set(THORNVEIL_SUBSYSTEMS data foundation presentation world units king buildings beasts museum
    autobattler godpowers visitors shop services scenes)
