#pragma once
// Salted, slow hashes (Argon2id through libsodium's password hashing) for the secrets of the
// general settings: the administrator password and its recovery answer are stored only as these.

#include <QString>
#include <cstddef>

// The work a new hash costs. Checking a hash takes the limits written into the hash itself, so
// hashes made with other limits keep working.
struct OzetSinirlari {
  unsigned long long islem;  // passes over memory (libsodium's opslimit)
  std::size_t bellek;        // bytes of memory (memlimit)
};

// What the program uses: libsodium's "moderate" limits (256 MiB, 3 passes).
OzetSinirlari urun_ozet_sinirlari();
// libsodium's smallest limits. Only the tests set these, so the suite stays fast.
OzetSinirlari en_ucuz_ozet_sinirlari();
// The limits new hashes are made with (urun_ozet_sinirlari() until set otherwise).
OzetSinirlari ozet_sinirlari();
void ozet_sinirlarini_ayarla(const OzetSinirlari& sinirlar);

// The hash of `metin` (its UTF-8 bytes) with a new random salt: "$argon2id$v=19$m=...". Throws
// DatabaseError when it cannot be computed (not enough memory).
QString sifre_ozeti(const QString& metin);
// Whether `girilen` matches a stored secret: `kayitli` is a hash made from it or, as older
// versions left it until the start-up converts it, the same plain text. Either comparison takes
// the same time whatever the entry.
bool sir_tutar(const QString& kayitli, const QString& girilen);
// Whether a stored value is such a hash rather than a plain entry (entries have at most 10
// characters, a hash is much longer).
bool ozet_mi(const QString& deger);
