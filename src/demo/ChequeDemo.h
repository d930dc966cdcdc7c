#pragma once
// The demo's cheque for the cheque program: payment 1 of the demo month, paid
// from account 1 by bank movement 1 (the keys 1,1,1,0,0), gets a cheque number,
// its digit and a history for the back.
namespace platform {
class Database;
}

// Throws DatabaseError when the month lacks that payment or its movement.
void PreparaChequeDemo(platform::Database &db);
