#pragma once
// Web pages and folders handed to the desktop (its browser, its file manager). When the desktop
// cannot open one, the user is told so with the address, instead of a click that does nothing.

#include <QUrl>
#include <functional>

// Opens `url` on the desktop; on failure a warning names what could not be opened. Returns
// whether it opened.
bool masaustunde_goster(const QUrl& url);

// The warning of a failed open, for callers that open in their own way.
void acilamadi_bildir(const QUrl& url);

// What hands a URL to the desktop; tests put their own in.
std::function<bool(const QUrl&)>& masaustu_acici();
