// kartelon server-init and kartelon migrate: a catalogue on a PostgreSQL server.
#include <QDir>
#include <QFileInfo>
#include <optional>

#include "ortak.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/server.h"
#include "verbs.h"

namespace {

// The help text for server-init; --root is optional here.
const char* kullanim_init =
    "usage: kartelon server-init --server postgresql://[user@]host[:port]/database [--root DIR]\n"
    "Lays out an empty catalogue on the server (the database must exist). With --root, the\n"
    "program folder DIR then works on that catalogue; its active company and settings stay in\n"
    "the folder. The password comes from ~/.pgpass or PGPASSFILE.\n";

// The help text for migrate; here --root is required.
const char* kullanim_migrate =
    "usage: kartelon migrate --root DIR --server postgresql://[user@]host[:port]/database\n"
    "Copies the catalogue of program folder DIR (the companies and every company's records and\n"
    "designs) onto the server, which must hold no companies yet, and checks that every table\n"
    "holds as many records there as in the folder. The folder then works on the server; its\n"
    "files stay as they were.\n";

// Reads the options; a value when the verb is done (the exit code), nothing when it goes on.
std::optional<int> oku(const char* fiil, const char* kullanim, const QStringList& args,
                       QString& root, bool rootGerekli, QTextStream& out, QTextStream& err) {
  KomutSatiri k;
  // --server is not bound to a variable here; its value is read back through
  // givenCatalogueServer() after parsing.
  k.deger("--root", root).sunucu();
  QString hata = k.oku(args);
  // The extra checks run only when parsing succeeded and help was not asked, so a parse error wins
  // over them. A missing --root is reported before a missing --server.
  if (hata.isEmpty() && !k.yardim() && rootGerekli && root.isEmpty())
    hata = QStringLiteral("--root is required");
  if (hata.isEmpty() && !k.yardim() && !givenCatalogueServer())
    hata = QStringLiteral("--server is required");
  return komut_satiri_cevabi(fiil, hata, k.yardim(), QString::fromUtf8(kullanim), out, err);
}

}  // namespace

int verb_server_init(const QStringList& args, QTextStream& out, QTextStream& err) {
  QString root;
  if (const auto cevap = oku("server-init", kullanim_init, args, root, false, out, err))
    return *cevap;
  // oku lets the verb go on only when givenCatalogueServer() holds a value, so the dereference
  // finds one.
  const ServerAddress sunucu = *givenCatalogueServer();
  try {
    // A failure here throws DatabaseError before the folder is touched, so the folder is laid out
    // and pointed at the server only once the catalogue exists.
    createEmptyCatalogue(sunucu);
    out << "Laid out an empty catalogue on " << sunucu.text() << ".\n";
    if (!root.isEmpty()) {
      layOutProgramFolder(root);
      program_dizinini_ata(root);
      saveFolderServer(veri_dizini(), sunucu);
      out << "The program folder '" << root << "' now works on it.\n";
    }
    return 0;
  } catch (const DatabaseError& e) {
    return fiil_hatasi(err, "server-init", e.message());
  }
}

int verb_migrate(const QStringList& args, QTextStream& out, QTextStream& err) {
  QString root;
  if (const auto cevap = oku("migrate", kullanim_migrate, args, root, true, out, err))
    return *cevap;
  const ServerAddress sunucu = *givenCatalogueServer();
  // Checked before the lock is taken, so a folder that holds no DATA folder fails without anything
  // being created or locked.
  if (!QFileInfo(QDir(root).filePath(QStringLiteral("DATA"))).isDir())
    return fiil_hatasi(err, "migrate",
                       QStringLiteral("'%1' holds no program folder (no DATA folder)").arg(root));
  try {
    std::unique_ptr<VeriKilidi> kilit;
    // veri_klasorunu_tut writes its own message on err when the folder is in use; kilit keeps the
    // folder held for the whole copy.
    if (!veri_klasorunu_tut(root, "migrate", err, kilit)) return 1;
    const std::vector<CopiedTable> tablolar =
        copyFolderToServer(veri_dizini(), sunucu, [&err](const QString& tablo) {
          err << "copying " << tablo << '\n';
          err.flush();
        });
    QStringList farklar;
    for (const CopiedTable& t : tablolar) {
      out << t.place << ": " << t.onServer << " records\n";
      // A table whose counts differ is collected, e.g. "X holds 120 records in the folder but 118
      // on the server". Every table is still listed on out first.
      if (t.inFolder != t.onServer)
        farklar << QStringLiteral("%1 holds %2 records in the folder but %3 on the server")
                       .arg(t.place)
                       .arg(t.inFolder)
                       .arg(t.onServer);
    }
    // Any difference stops here, before saveFolderServer, so the folder keeps working on its own
    // files and is not switched to an incomplete server copy.
    if (!farklar.isEmpty())
      return fiil_hatasi(
          err, "migrate",
          QStringLiteral("the copy is incomplete: ") + farklar.join(QStringLiteral("; ")));
    saveFolderServer(veri_dizini(), sunucu);
    out << "Copied " << tablolar.size() << " tables onto " << sunucu.text()
        << "; the program folder now works on it.\n";
    return 0;
  } catch (const DatabaseError& e) {
    return fiil_hatasi(err, "migrate", e.message());
  }
}
