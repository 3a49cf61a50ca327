#pragma once
// Company codes name the company's folder directly inside the data folder, so they are kept to a
// plain folder name: Turkish letters become their Latin letters, then only A-Z, a-z, 0-9, '_' and
// '-' are kept, at most 8 characters. "." and ".." cannot survive this, nor can separators.

#include <QString>

// The code editor's key filter: Ç->C, Ğ->G, Ö->O, Ü->U, İ->I, Ş->S, ç->c, ğ->g, ö->o, ü->u,
// ı->i, ş->s; every other character unchanged.
QString turkce_harfleri_cevir(const QString& text);

// The stored form of a code: the replacement above, then only the kept characters, cut to 8.
// "ÇİĞDEM" -> "CIGDEM"; "a/../b" -> "ab"; ".." -> "".
QString isyeri_kodu_temizle(const QString& text);

// True when the code is non-empty and already in stored form.
bool isyeri_kodu_gecerli(const QString& kodu);

// The stored length of a code: the declared size of "KODU" (8).
int isyeri_kodu_uzunlugu();
