/*
 * Dispatches a headless run to one verb. --version/-v and --help/-h are answered here. Any other
 * first argument is matched against a fixed table of verbs. The matching verb gets the remaining
 * arguments and both streams, and its return value becomes the exit code. An empty argument list
 * or an unknown verb prints the usage on standard error and gives 2.
 */
#include "cli.h"

#include <array>
#include <cstdio>

#include "store/surum.h"
#include "verbs.h"

namespace {

struct Verb {
  const char* name;
  const char* summary;
  VerbFunction run;
};

// The usage lists the verbs in this order, and lookup compares names exactly and case-sensitively.
constexpr std::array verbs{
    Verb{"barcode", "draw one barcode into a PNG, SVG or PDF file", verb_barcode},
    Verb{"generate", "add a numbered series of barcode records to the catalogue", verb_generate},
    Verb{"print", "print the catalogue's labels into a PDF or to a printer", verb_print},
    Verb{"backup", "back up the data folder into a dated backup folder", verb_backup},
    Verb{"restore", "put a backup folder back into the data folder", verb_restore},
    Verb{"import", "add barcode records from a workbook (.xlsx, .xls, .ods, .csv)", verb_import},
    Verb{"export", "write the catalogue's records to a new .xlsx or .csv file", verb_export},
    Verb{"language", "write the message texts as a language file to translate", verb_language},
    Verb{"stock", "list the label stock (sheets of labels by product code)", verb_stock},
    Verb{"server-init", "lay out an empty catalogue on a PostgreSQL server", verb_server_init},
    Verb{"migrate", "copy a program folder's catalogue onto a PostgreSQL server", verb_migrate},
    Verb{"migrate-paradox", "convert an old Paradox data folder into the data folder",
         verb_migrate_paradox},
};

void usage(QTextStream& err) {
  err << "usage: kartelon [--version | VERB [OPTIONS]]\n\nverbs:\n";
  for (const Verb& v : verbs) {
    const QString ad = QString::fromLatin1(v.name);
    // Names shorter than 12 characters are padded to a 12-column field. A longer name keeps its
    // full length plus one space, so its summary never touches it.
    err << "  " << (ad.size() < 12 ? ad.leftJustified(12) : ad + QLatin1Char(' ')) << v.summary
        << "\n";
  }
  err << "\n'kartelon VERB --help' lists a verb's options. generate, print, import and export\n"
         "also take --server postgresql://[user@]host[:port]/database: the catalogue on that\n"
         "server (the password comes from ~/.pgpass or PGPASSFILE).\n";
}

}  // namespace

int run_cli(const QStringList& args) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (args.isEmpty()) {
    usage(err);
    return 2;
  }
  const QString first = args.first();
  if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
    out << program_adi << ' ' << program_surumu << '\n';
    return 0;
  }
  if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
    // A requested help goes to standard output with exit 0, unlike the error paths, which print
    // the same usage on standard error.
    usage(out);
    return 0;
  }
  for (const Verb& v : verbs)
    if (first == QLatin1String(v.name)) return v.run(args.mid(1), out, err);
  err << "kartelon: unknown verb '" << first << "'\n\n";
  usage(err);
  return 2;
}
