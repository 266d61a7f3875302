#pragma once
// Whether the user turned on screen-reader support ("ScreenReaderSupportEnabled"), for
// the whole process: the hub window's menus write it when the setting changes; the
// sign-in screens' banners read it on any thread.

bool IsScreenReaderSupportEnabled();
void SetScreenReaderSupportEnabled(bool enabled);
