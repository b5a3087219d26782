// The page's functions the browser backend calls (web_library.js, web_audio.js), and the
// entry points the page calls back. Only platform/web includes this.
#pragma once

extern "C" {
// web_library.js
void ps_web_install_input();
void ps_web_show_dialog(int kind, const char* title, const char* text, const char* returnText,
                        const char* cancelText, const char* otherText);
int ps_web_open_tab(const char* url);
void ps_web_set_title(const char* title);
char* ps_web_storage_load(const char* key, int* refused);
char* ps_web_storage_save(const char* key, const char* text);
void ps_web_watch_context();
void ps_web_run_ended(int code);
// The page's packs (packs.js): 0 here, 1 on its way, 2 failed; *fraction how far it came.
int ps_web_need_pack(const char* part, float* fraction);
void ps_web_menus_shown();
int ps_web_packs_busy();
int ps_web_choose_praise(const char* language);
void ps_web_keep_awake(int on);
void ps_web_reached(double time);

// web_audio.js
void ps_web_music_play(const char* path, int loop);
void ps_web_music_stop();
void ps_web_music_pause(int paused);
void ps_web_volume(int music, float v);
unsigned ps_web_effect_play(const char* path, int loop, float pitch, float pan, float gain);
void ps_web_effect_stop(unsigned id);
void ps_web_effects_all(int what);

// Called by the page (exported).
void ps_web_input(int type, float fx, float fy);
void ps_web_dialog_answer(int kind, int index);
void ps_web_context(int back);
void ps_web_audio_held();
void ps_web_run_until(double time);
}
