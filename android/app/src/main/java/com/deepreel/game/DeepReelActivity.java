package com.deepreel.game;

import org.libsdl.app.SDLActivity;

/**
 * The game in SDL's activity. SDL turns the activity's lifecycle into the events the
 * game already handles: onPause into SDL_APP_WILLENTERBACKGROUND (the game saves),
 * onResume into SDL_APP_DIDENTERFOREGROUND (offline income is counted), onLowMemory
 * into SDL_APP_LOWMEMORY (sprite caches are dropped) and onDestroy into
 * SDL_APP_TERMINATING.
 */
public class DeepReelActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "main"};
    }

    /**
     * Back leaves the game running in the background, as Home does, instead of
     * ending it: an idle game keeps its boat at sea. The game sees the pause and
     * saves.
     */
    @Override
    public void onBackPressed() {
        moveTaskToBack(true);
    }
}
