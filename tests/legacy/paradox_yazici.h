#pragma once
// Paradox tables written by pxlib's own writer, for the conversion tests: the tests make every
// old table they read, no file comes from another program.
//
// Values are given as the bytes the table stores (alpha and memo in the table's code page) and cut
// to the field's length in bytes here: pxlib 0.6.8 overruns its buffer when a recoded value is
// longer than the field.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <variant>
#include <vector>

extern "C" {
#include <paradox.h>
}

struct PxAlan {
  const char* ad;
  int tur;  // pxfAlpha, pxfLong, ...
  int uzunluk;
};

// Empty, bytes (alpha, memo), a whole number (short, long, counter, logical 0/1, date in days,
// time in ms) or a double (number).
using PxDeger = std::variant<std::monostate, QByteArray, long, double>;

class ParadoxYazici {
 public:
  // `memo_dosyasi`: the .MB beside the table receives memos longer than the record keeps.
  ParadoxYazici(const QString& yol, const std::vector<PxAlan>& alanlar, int kod_sayfasi,
                bool memo_dosyasi = false)
      : alanlar_(alanlar) {
    doc_ = PX_new();
    // pxlib frees the field list and its names with the table.
    auto* f = static_cast<pxfield_t*>(std::malloc(alanlar.size() * sizeof(pxfield_t)));
    for (size_t i = 0; i < alanlar.size(); ++i)
      f[i] = {strdup(alanlar[i].ad), char(alanlar[i].tur), alanlar[i].uzunluk, 0};
    if (PX_create_file(doc_, f, int(alanlar.size()), QFile::encodeName(yol).constData(),
                       pxfFileTypNonIndexDB) < 0)
      throw std::runtime_error("PX_create_file failed");
    doc_->px_head->px_doscodepage = kod_sayfasi;
    if (memo_dosyasi) {
      QString mb = yol;
      mb.replace(mb.size() - 3, 3, QStringLiteral(".MB"));
      if (PX_set_blob_file(doc_, QFile::encodeName(mb).constData()) < 0)
        throw std::runtime_error("PX_set_blob_file failed");
    }
  }
  ~ParadoxYazici() { kapat(); }

  void ekle(const std::vector<PxDeger>& kayit) {
    std::vector<pxval_t> degerler(alanlar_.size());
    std::vector<QByteArray> baytlar(alanlar_.size());
    std::vector<pxval_t*> isaretciler;
    for (size_t i = 0; i < alanlar_.size(); ++i) {
      pxval_t& v = degerler[i];
      std::memset(&v, 0, sizeof v);
      v.type = alanlar_[i].tur;
      const PxDeger d = i < kayit.size() ? kayit[i] : PxDeger{};
      if (std::holds_alternative<std::monostate>(d)) {
        v.isnull = 1;
      } else if (const auto* b = std::get_if<QByteArray>(&d)) {
        baytlar[i] = alanlar_[i].tur == pxfAlpha ? b->left(alanlar_[i].uzunluk) : *b;
        v.value.str.val = baytlar[i].data();
        v.value.str.len = int(baytlar[i].size());
      } else if (const auto* l = std::get_if<long>(&d)) {
        v.value.lval = *l;
      } else {
        v.value.dval = std::get<double>(d);
      }
      isaretciler.push_back(&v);
    }
    if (PX_insert_record(doc_, isaretciler.data()) < 0)
      throw std::runtime_error("PX_insert_record failed");
  }

  // pxlib 0.6.8 crashes deleting from a table with a memo file: only tables without one.
  void sil(int sira) {
    if (PX_delete_record(doc_, sira) < 0) throw std::runtime_error("PX_delete_record failed");
  }

  void kapat() {
    if (!doc_) return;
    PX_close(doc_);
    PX_delete(doc_);
    doc_ = nullptr;
  }

 private:
  std::vector<PxAlan> alanlar_;
  pxdoc_t* doc_ = nullptr;
};
