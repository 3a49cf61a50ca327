/*
 * Subscribes one open QtSql PostgreSQL connection to a notification channel and turns what the
 * server sends into two callbacks. The constructor issues LISTEN, then watches the libpq socket
 * with a QSocketNotifier and also runs a 250 ms QTimer, both of which call poll(). poll() reads
 * libpq's input, reports a dead connection once through `lost`, and otherwise calls `changed` at
 * most once per poll when a notice came from another backend.
 */
#include "change_listener.h"

#include <libpq-fe.h>

#include <QSocketNotifier>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include "errors.h"
#include "table_file.h"

namespace {

// Reads the PGconn* that the QPSQL driver exposes as its handle; a missing driver or an invalid
// handle gives nullptr.
PGconn* connectionOf(const QSqlDatabase& db) {
  const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
  return handle.isValid() ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
}

}  // namespace

QString ChangeListener::channel(const QString& schema, const QString& table) {
  return (QStringLiteral("kartelon_") + schema + QLatin1Char('_') + table).toLower();
}

ChangeListener::ChangeListener(const QSqlDatabase& db, const QString& channel,
                               std::function<void()> changed, std::function<void()> lost)
    : db_(db), changed_(std::move(changed)), lost_(std::move(lost)) {
  QSqlQuery q(db_);
  if (!q.exec(QStringLiteral("LISTEN ") + quoteName(channel)))
    throw DatabaseError(QStringLiteral("%1: %2").arg(channel, errorText(q.lastError())));
  q.finish();
  PGconn* conn = connectionOf(db_);
  if (!conn || PQsocket(conn) < 0)
    throw DatabaseError(QStringLiteral("%1: no connection to listen on").arg(channel));
  socket_ = std::make_unique<QSocketNotifier>(PQsocket(conn), QSocketNotifier::Read);
  QObject::connect(socket_.get(), &QSocketNotifier::activated, [this] { poll(); });
  timer_ = std::make_unique<QTimer>();
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { poll(); });
  // The timer collects notices that arrived while a query was running on this connection, which
  // the socket notifier does not report on its own.
  timer_->start(250);
}

ChangeListener::~ChangeListener() = default;

void ChangeListener::poll() {
  if (dead_) return;
  PGconn* conn = connectionOf(db_);
  // PQconsumeInput returns 1 on success; a failure, or any status other than CONNECTION_OK, counts
  // as a lost connection.
  const bool alive = conn && PQconsumeInput(conn) == 1 && PQstatus(conn) == CONNECTION_OK;
  if (!alive) {
    // Stop watching a socket that will only ever say "end of file", then tell.
    dead_ = true;
    socket_.reset();
    timer_->stop();
    if (lost_) lost_();
    return;
  }
  // QtSql leaves the end of a forward-only result unread until its next statement; notices queue
  // behind it. A statement of ours makes it read that end.
  if (PQtransactionStatus(conn) == PQTRANS_ACTIVE) {
    QSqlQuery q(db_);
    q.exec(QStringLiteral("SELECT 1"));
    q.finish();
  }
  bool other = false;
  const int self = PQbackendPID(conn);
  while (PGnotify* n = PQnotifies(conn)) {
    // Notices sent by this same backend, that is from our own commits, are drained but ignored;
    // several notices in one poll still give a single `changed` call.
    if (n->be_pid != self) other = true;
    PQfreemem(n);
  }
  if (other && changed_) changed_();
}
