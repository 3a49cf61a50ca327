#pragma once
// Hears, on the PostgreSQL connection of one table, the server's notices that another session
// changed the table, and notices when that connection is lost.
//
// The tables on the server carry a statement trigger that sends a notice on the table's channel
// when a transaction that wrote it commits. The listener reads notices straight from the client
// library on the connection's own socket (and, every quarter second, whatever arrived while a
// query was running), from the event loop. QtSql's own subscription is not used: after a lost
// connection it neither subscribes again nor stops watching the dead socket.

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

class ChangeListener {
 public:
  // Starts listening on `channel` of the open connection `db`. `changed` runs when another
  // session's change was committed; `lost` runs once when the connection is found dead. Both run
  // from the event loop, never inside a call of the caller's. Throws DatabaseError when the
  // server refuses to listen.
  ChangeListener(const QSqlDatabase& db, const QString& channel, std::function<void()> changed,
                 std::function<void()> lost);
  ~ChangeListener();
  ChangeListener(const ChangeListener&) = delete;
  ChangeListener& operator=(const ChangeListener&) = delete;

  // The channel of a table of `schema`; the trigger spells it the same way.
  static QString channel(const QString& schema, const QString& table);

 private:
  void poll();

  QSqlDatabase db_;
  std::function<void()> changed_, lost_;
  std::unique_ptr<QSocketNotifier> socket_;
  std::unique_ptr<QTimer> timer_;
  bool dead_ = false;
};
