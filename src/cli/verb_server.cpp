// kartelon server-init and kartelon migrate: a catalogue on a PostgreSQL server.
#include <QDir>
#include <QFileInfo>

#include "ortak.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/server.h"
#include "verbs.h"

namespace {

const char* kullanim_init =
    "usage: kartelon server-init --server postgresql://[user@]host[:port]/database [--root DIR]\n"
    "Lays out an empty catalogue on the server (the database must exist). With --root, the\n"
    "program folder DIR then works on that catalogue; its active company and settings stay in\n"
    "the folder. The password comes from ~/.pgpass or PGPASSFILE.\n";

const char* kullanim_migrate =
    "usage: kartelon migrate --root DIR --server postgresql://[user@]host[:port]/database\n"
    "Copies the catalogue of program folder DIR (the companies and every company's records and\n"
    "designs) onto the server, which must hold no companies yet, and checks that every table\n"
    "holds as many records there as in the folder. The folder then works on the server; its\n"
    "files stay as they were.\n";

struct Secenekler {
  QString root;
  bool yardim = false;
};

QString ayristir(const QStringList& args, Secenekler& s) {
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      s.yardim = true;
    } else if (a == QLatin1String("--root")) {
      if (i + 1 >= args.size()) return QStringLiteral("--root needs a folder");
      s.root = args[++i];
    } else {
      return QStringLiteral("unknown option '%1'").arg(a);
    }
  }
  return {};
}

// Reads the options; 0 to go on, else the exit code (after the usage or the help).
int baslat(const char* fiil, const char* kullanim, const QStringList& args, Secenekler& s,
           QTextStream& out, QTextStream& err, bool rootGerekli) {
  QString h = ayristir(args, s);
  if (h.isEmpty() && !s.yardim && rootGerekli && s.root.isEmpty())
    h = QStringLiteral("--root is required");
  if (h.isEmpty() && !s.yardim && !givenCatalogueServer())
    h = QStringLiteral("--server is required");
  if (!h.isEmpty()) {
    err << "kartelon " << fiil << ": " << h << "\n\n" << kullanim;
    return 2;
  }
  if (s.yardim) {
    out << kullanim;
    return -1;
  }
  return 0;
}

int hata(const char* fiil, QTextStream& err, const QString& metin) {
  err << "kartelon " << fiil << ": " << metin << '\n';
  return 1;
}

}  // namespace

int verb_server_init(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  if (const int r = baslat("server-init", kullanim_init, args, s, out, err, false); r != 0)
    return r < 0 ? 0 : r;
  const ServerAddress sunucu = *givenCatalogueServer();
  try {
    createEmptyCatalogue(sunucu);
    out << "Laid out an empty catalogue on " << sunucu.text() << ".\n";
    if (!s.root.isEmpty()) {
      layOutProgramFolder(s.root);
      program_dizinini_ata(s.root);
      saveFolderServer(veri_dizini(), sunucu);
      out << "The program folder '" << s.root << "' now works on it.\n";
    }
    return 0;
  } catch (const DatabaseError& e) {
    return hata("server-init", err, e.message());
  }
}

int verb_migrate(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  if (const int r = baslat("migrate", kullanim_migrate, args, s, out, err, true); r != 0)
    return r < 0 ? 0 : r;
  const ServerAddress sunucu = *givenCatalogueServer();
  if (!QFileInfo(QDir(s.root).filePath(QStringLiteral("DATA"))).isDir())
    return hata("migrate", err,
                QStringLiteral("'%1' holds no program folder (no DATA folder)").arg(s.root));
  try {
    std::unique_ptr<VeriKilidi> kilit;
    if (!veri_klasorunu_tut(s.root, "migrate", err, kilit)) return 1;
    const std::vector<CopiedTable> tablolar =
        copyFolderToServer(veri_dizini(), sunucu, [&err](const QString& tablo) {
          err << "copying " << tablo << '\n';
          err.flush();
        });
    QStringList farklar;
    for (const CopiedTable& t : tablolar) {
      out << t.place << ": " << t.onServer << " records\n";
      if (t.inFolder != t.onServer)
        farklar << QStringLiteral("%1 holds %2 records in the folder but %3 on the server")
                       .arg(t.place)
                       .arg(t.inFolder)
                       .arg(t.onServer);
    }
    if (!farklar.isEmpty())
      return hata("migrate", err,
                  QStringLiteral("the copy is incomplete: ") + farklar.join(QStringLiteral("; ")));
    saveFolderServer(veri_dizini(), sunucu);
    out << "Copied " << tablolar.size() << " tables onto " << sunucu.text()
        << "; the program folder now works on it.\n";
    return 0;
  } catch (const DatabaseError& e) {
    return hata("migrate", err, e.message());
  }
}
