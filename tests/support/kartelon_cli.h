#pragma once
// The one runner of the command-line tests: starts the built program (KARTELON_BINARY, defined
// for every test program), or another program that wraps it, and collects its exit code and
// output.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CliRun {
  int code = -1;  // the exit code; -1 when the program crashed or did not finish
  QString out;
  QString err;
};

inline CliRun runProgram(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                         int timeoutMs = 120000) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  const bool finished = p.waitForFinished(timeoutMs);
  if (!finished) {
    p.kill();
    p.waitForFinished(5000);
  }
  CliRun r;
  r.code = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

inline CliRun runKartelon(const QStringList& args,
                          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                          int timeoutMs = 120000) {
  return runProgram(QStringLiteral(KARTELON_BINARY), args, env, timeoutMs);
}
