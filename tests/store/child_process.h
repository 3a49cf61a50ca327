#pragma once
// Runs a child mode of this test program (child_mode.h) as a child process, reads what it prints
// and kills it with SIGKILL: no destructors, no flushing, as when the machine loses power under a
// running program.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <utility>
#include <vector>

class ChildProcess {
 public:
  // Starts child mode `mode` with the given variables added to the environment.
  ChildProcess(const QString& mode, const std::vector<std::pair<QString, QString>>& env) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : env) e.insert(name, value);
    process_.setProcessEnvironment(e);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--child-mode=") + mode});
    started_ = process_.waitForStarted(10000);
  }
  ~ChildProcess() { kill(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return started_; }
  // Reads standard output until it holds `text`; false when the child ends or stays silent.
  bool waitFor(const QByteArray& text, int ms = 30000) {
    while (!output_.contains(text)) {
      if (!process_.waitForReadyRead(ms)) return false;
      output_ += process_.readAllStandardOutput();
    }
    return true;
  }
  const QByteArray& output() const { return output_; }
  // Waits for the child to end by itself; its exit code, or -1.
  int wait(int ms = 60000) {
    if (!process_.waitForFinished(ms)) return -1;
    output_ += process_.readAllStandardOutput();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  void kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(10000);
  }

 private:
  QProcess process_;
  QByteArray output_;
  bool started_ = false;
};
