// kartelon language: the message texts as a language file, run in-process through the verb.
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include "cli/verbs.h"
#include "i18n/mesajlar.h"

namespace {

struct VerbResult {
  int code;
  QString out, err;
};

// Runs the verb in this process, with its output captured into strings. The streams are flushed so
// their buffered text reaches out and err before they are read.
VerbResult language(const QStringList& args) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int code = verb_language(args, o, e);
  o.flush();
  e.flush();
  mesajlari_sifirla();  // the verb may have loaded a language into this process
  return {code, out, err};
}

// The written file read back by an XML parser: element name -> text.
std::map<QString, QString> read_back(const QString& path) {
  // Returns an empty map when the file cannot be opened or parsed. Only the root's direct child
  // elements are read.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QDomDocument doc;
  if (!doc.setContent(f.readAll())) return {};
  std::map<QString, QString> m;
  // The root's tag is stored under "<root>", a key no element name can take because '<' cannot
  // appear in an XML name.
  m["<root>"] = doc.documentElement().tagName();
  for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
       e = e.nextSiblingElement())
    m[e.tagName()] = e.text();
  return m;
}

TEST(LanguageVerb, WritesEverySlotForTranslating) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TUR.xml");
  const VerbResult r = language({"--out", path});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // The map is one larger than the 890 messages because it also holds the "<root>" entry.
  EXPECT_EQ(r.out, "Wrote 890 messages to " + QDir::toNativeSeparators(path) + ".\n");
  auto m = read_back(path);
  EXPECT_EQ(m["<root>"], "AA");
  EXPECT_EQ(m.size(), 891u);
  EXPECT_EQ(m["A1057"], "Ne Yapabilirsiniz ?");
  EXPECT_EQ(m["A2411"].count('\r'), 1) << "line breaks survive as carriage returns";
  EXPECT_EQ(m["A2011"], "");
  EXPECT_EQ(m["A2490"], "deneme\rdeneme2");
}

TEST(LanguageVerb, APartialTranslationComesOutComplete) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("Help/Lang"));
  QFile eng(root.filePath("Help/Lang/ENG.xml"));
  ASSERT_TRUE(eng.open(QIODevice::WriteOnly));
  // The translation supplies just one message. The output must still hold every message, with the
  // rest kept in their built-in text.
  eng.write("<AA><A1057>What can you do?</A1057></AA>");
  eng.close();
  const QString path = root.filePath("out.xml");
  const VerbResult r = language({"--out", path, "--root", root.path(), "--code", "ENG"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  auto m = read_back(path);
  EXPECT_EQ(m["A1057"], "What can you do?");
  EXPECT_EQ(m["A2410"], "Parola Geçersiz!");
  EXPECT_EQ(m.size(), 891u);
}

TEST(LanguageVerb, RefusedInputWritesNothing) {
  QTemporaryDir root;
  const QString path = root.filePath("out.xml");
  struct Case {
    QStringList args;
    int code;
    const char* says;
  };
  // Usage errors exit 2, while a language file that is missing or cannot be written exits 1. In
  // every case out.xml must not be left behind.
  const Case cases[] = {
      {{}, 2, "--out is required"},
      {{"--out", path, "--code", "ENG"}, 2, "--code and --root go together"},
      {{"--out", path, "--root", root.path(), "--code", "../x"}, 2, "must be a language code"},
      {{"--out", path, "--frob", "1"}, 2, "unknown option '--frob'"},
      {{"--out", path, "--root", root.path(), "--code", "DEU"},
       1,
       "cannot be loaded: XML Yüklenemedi"},
      {{"--out", root.filePath("no/such/folder/x.xml")}, 1, "cannot write"},
  };
  for (const Case& c : cases) {
    const VerbResult r = language(c.args);
    EXPECT_EQ(r.code, c.code) << c.says;
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path)) << c.says;
  }
}

}  // namespace
