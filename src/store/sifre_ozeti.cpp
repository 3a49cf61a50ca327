#include "sifre_ozeti.h"

#include <sodium.h>

#include <QByteArray>
#include <algorithm>
#include <array>

#include "errors.h"

namespace {

OzetSinirlari& gecerli_sinirlar() {
  static OzetSinirlari s = urun_ozet_sinirlari();
  return s;
}

void sodium_baslat() {
  // Safe to call again and from any thread; it only fails when no random source exists.
  if (sodium_init() < 0)
    throw DatabaseError(QStringLiteral("Şifre kitaplığı (libsodium) başlatılamadı."));
}

// A UTF-8 copy of a secret that is wiped when it goes.
class GizliBaytlar {
 public:
  explicit GizliBaytlar(const QString& metin) : b_(metin.toUtf8()) {}
  ~GizliBaytlar() { sodium_memzero(b_.data(), size_t(b_.size())); }
  GizliBaytlar(const GizliBaytlar&) = delete;
  GizliBaytlar& operator=(const GizliBaytlar&) = delete;
  const char* veri() const { return b_.constData(); }
  unsigned long long boy() const { return static_cast<unsigned long long>(b_.size()); }

 private:
  QByteArray b_;
};

constexpr int en_uzun_giris = 10;

}  // namespace

OzetSinirlari urun_ozet_sinirlari() {
  return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}

OzetSinirlari en_ucuz_ozet_sinirlari() {
  return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

OzetSinirlari ozet_sinirlari() {
  return gecerli_sinirlar();
}

void ozet_sinirlarini_ayarla(const OzetSinirlari& sinirlar) {
  gecerli_sinirlar() = sinirlar;
}

QString sifre_ozeti(const QString& metin) {
  sodium_baslat();
  const GizliBaytlar b(metin);
  std::array<char, crypto_pwhash_STRBYTES> ozet{};
  const OzetSinirlari s = gecerli_sinirlar();
  if (crypto_pwhash_str(ozet.data(), b.veri(), b.boy(), s.islem, s.bellek) != 0)
    throw DatabaseError(
        QStringLiteral("Şifre özeti hesaplanamadı: %1 MB bellek ayrılamadı.").arg(s.bellek >> 20));
  return QString::fromLatin1(ozet.data());
}

bool sir_tutar(const QString& kayitli, const QString& girilen) {
  sodium_baslat();
  const GizliBaytlar b(girilen);
  if (ozet_mi(kayitli)) {
    const QByteArray ozet = kayitli.toLatin1();
    if (ozet.size() >= crypto_pwhash_STRBYTES) return false;
    std::array<char, crypto_pwhash_STRBYTES> kopya{};  // the call reads a whole buffer
    std::copy(ozet.begin(), ozet.end(), kopya.begin());
    return crypto_pwhash_str_verify(kopya.data(), b.veri(), b.boy()) == 0;
  }
  // Plain texts of any length are compared through fixed-size digests, so neither the length
  // nor the first differing byte shows in the time taken.
  const GizliBaytlar k(kayitli);
  std::array<unsigned char, crypto_generichash_BYTES> a{}, c{};
  crypto_generichash(a.data(), a.size(), reinterpret_cast<const unsigned char*>(k.veri()), k.boy(),
                     nullptr, 0);
  crypto_generichash(c.data(), c.size(), reinterpret_cast<const unsigned char*>(b.veri()), b.boy(),
                     nullptr, 0);
  return sodium_memcmp(a.data(), c.data(), a.size()) == 0;
}

bool ozet_mi(const QString& deger) {
  return deger.size() > en_uzun_giris && deger.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}
