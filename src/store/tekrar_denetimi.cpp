/*
 * Finds which numbers of a batch would be added a second time, either because an earlier entry of
 * the same batch already gives them or because the bar_bilgi table already holds them.
 * tekrarlari_bul fills a TekrarRaporu, and tekrar_sorusu and tekrar_ozeti only read that report.
 * tekrar_sorusu turns it into a three-way dialog and tekrar_ozeti into one English line.
 * tekrar_secenegi maps command-line text to the same TekrarKarari the dialog returns.
 */
#include "tekrar_denetimi.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>

#include "datam.h"
#include "prompter.h"
#include "table_file.h"

namespace {

// For example, 600 first occurrences are asked about in three statements, of 250, 250 and 100
// placeholders.
constexpr int parca = 250;     // numbers bound per statement
// Caps ilkler: at most this many repeated numbers are listed, of either kind.
constexpr int gosterilen = 5;  // numbers named in the question

}  // namespace

TekrarRaporu tekrarlari_bul(TData& data, const QStringList& numaralar) {
  TekrarRaporu r;
  // Sized to the input, so tekrar[i] always answers for numaralar[i]; empty entries stay false.
  r.tekrar.assign(numaralar.size(), false);
  // Repeats inside the batch first: the first occurrence is the one the catalogue is asked about.
  QSet<QString> gorulen;
  std::vector<int> sorulacak;  // indexes of first occurrences
  for (int i = 0; i < numaralar.size(); ++i) {
    const QString& n = numaralar[i];
    if (n.isEmpty()) continue;
    // For example, ["A","B","A","A"] marks indexes 2 and 3, leaves listede at 2, and asks about
    // indexes 0 and 1 only.
    if (gorulen.contains(n)) {
      r.tekrar[i] = true;
      ++r.listede;
      continue;
    }
    gorulen.insert(n);
    sorulacak.push_back(i);
  }
  Dataset& bb = data.bar_bilgi;
  QSet<QString> katalogda;
  // With the cursor inactive, the catalogue is not asked, so katalogda stays 0 and only in-batch
  // repeats are reported.
  if (bb.Active() && !sorulacak.empty()) {
    auto dosya = TableFile::open(bb.FilePath(), bb.Name());
    const QString tablo = quoteName(bb.table().name);
    for (size_t b = 0; b < sorulacak.size(); b += parca) {
      const size_t e = std::min(sorulacak.size(), b + parca);
      QStringList isaretler;
      for (size_t i = b; i < e; ++i) isaretler << QStringLiteral("?");
      // The placeholder count matches this chunk, and the numbers are bound rather than spliced
      // into the text.
      QSqlQuery q = dosya->prepare(QStringLiteral("SELECT DISTINCT \"Numarasi\" FROM %1 WHERE "
                                                  "\"Numarasi\" IN (%2)")
                                       .arg(tablo, isaretler.join(QLatin1Char(','))),
                                   bb.Name());
      q.setForwardOnly(true);
      for (size_t i = b; i < e; ++i) q.addBindValue(numaralar[sorulacak[i]]);
      TableFile::run(q, bb.Name());
      while (q.next()) katalogda.insert(q.value(0).toString());
    }
  }
  // Only first occurrences are checked, so with "A" in the catalogue, ["A","A"] gives katalogda 1
  // and listede 1, not 2 and 1.
  for (int i : sorulacak)
    if (katalogda.contains(numaralar[i])) {
      r.tekrar[i] = true;
      ++r.katalogda;
    }
  for (int i = 0; i < numaralar.size() && r.ilkler.size() < gosterilen; ++i)
    if (r.tekrar[i]) r.ilkler << numaralar[i];
  return r;
}

TekrarKarari tekrar_sorusu(const TekrarRaporu& r) {
  QString metin;
  if (r.katalogda > 0)
    metin +=
        QStringLiteral("Eklenecek numaralardan %1 tanesi katalogda zaten var.\r").arg(r.katalogda);
  if (r.listede > 0)
    metin += QStringLiteral("%1 numara listede birden fazla geçiyor.\r").arg(r.listede);
  // The ", ..." is added only when more repeats exist than ilkler shows.
  metin += QStringLiteral("\rİlk tekrarlananlar: %1%2\r\r")
               .arg(r.ilkler.join(QStringLiteral(", ")),
                    r.toplam() > r.ilkler.size() ? QStringLiteral(", ...") : QString());
  metin += QStringLiteral(
      "Evet: hepsi yine de eklensin\rHayır: tekrarlananlar atlansın, diğerleri eklensin\r"
      "İptal: hiçbir kayıt eklenmesin");
  // Cancel is the default, and any answer other than Yes or No, such as closing the dialog, gives
  // Dur.
  switch (prompter().question(
      QStringLiteral("Tekrarlanan Barkod Numaraları"), metin, PromptIcon::Warning,
      PromptButton::Yes | PromptButton::No | PromptButton::Cancel, PromptButton::Cancel)) {
    case PromptButton::Yes:
      return TekrarKarari::Ekle;
    case PromptButton::No:
      return TekrarKarari::Atla;
    default:
      return TekrarKarari::Dur;
  }
}

// The match is exact and case-sensitive; on false, karar is left untouched.
bool tekrar_secenegi(const QString& metin, TekrarKarari& karar) {
  struct Secenek {
    const char* ad;
    TekrarKarari karar;
  };
  static constexpr Secenek secenekler[] = {
      {"add", TekrarKarari::Ekle}, {"skip", TekrarKarari::Atla}, {"refuse", TekrarKarari::Dur}};
  for (const Secenek& s : secenekler)
    if (metin == QLatin1String(s.ad)) {
      karar = s.karar;
      return true;
    }
  return false;
}

QString tekrar_ozeti(const TekrarRaporu& r) {
  QStringList parcalar;
  if (r.katalogda > 0)
    parcalar << QStringLiteral("%1 of the numbers already exist in the catalogue").arg(r.katalogda);
  if (r.listede > 0) parcalar << QStringLiteral("%1 repeat a number given before").arg(r.listede);
  // The counts are joined with a comma, and the first repeats follow in parentheses.
  return parcalar.join(QStringLiteral(", ")) +
         QStringLiteral(" (%1%2)").arg(
             r.ilkler.join(QStringLiteral(", ")),
             r.toplam() > r.ilkler.size() ? QStringLiteral(", ...") : QString());
}
