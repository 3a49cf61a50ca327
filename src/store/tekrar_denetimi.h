#pragma once
// Barcode numbers that a series or an import would add a second time: those the active company's
// catalogue already holds, and those that repeat a number earlier in the same batch. They are
// found before anything is written, so the user decides once for all of them.

#include <QString>
#include <QStringList>
#include <vector>

class TData;

enum class TekrarKarari {
  Ekle,  // add them anyway
  Atla,  // leave the repeated numbers out, add the others
  Dur,   // add nothing
};

struct TekrarRaporu {
  int katalogda = 0;         // numbers the catalogue already holds
  int listede = 0;           // repeats of a number earlier in the batch
  QStringList ilkler;        // the first few repeated numbers, in batch order
  std::vector<bool> tekrar;  // per number of the batch: true when it is one of the above
  int toplam() const { return katalogda + listede; }
  bool bos() const { return toplam() == 0; }
};

// The repeats among `numaralar` (empty numbers are never repeats). Numbers are compared exactly,
// as the card and the printer take them. Asked of the catalogue through its exact index, a few
// hundred numbers per statement.
TekrarRaporu tekrarlari_bul(TData& data, const QStringList& numaralar);

// The one question of the windows: how many, the first few, and what to do. Enter and Esc stop.
TekrarKarari tekrar_sorusu(const TekrarRaporu& r);

// The command line's --duplicates: "add", "skip" or "refuse" (Dur); false for any other text.
bool tekrar_secenegi(const QString& metin, TekrarKarari& karar);

// The report in one English line for the command line: "3 numbers already exist (C1, C2, ...)".
QString tekrar_ozeti(const TekrarRaporu& r);
