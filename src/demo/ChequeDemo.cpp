/*
 * Prepares the demo's cheque by updating a bank movement and a payment that must already exist.
 */
#include "demo/ChequeDemo.h"

#include "platform/Database.h"

void PreparaChequeDemo(platform::Database &db)
{
    const int movimento = db.exec(QStringLiteral("UPDATE MOV_BANCO SET MBANUMDOCUMENTO = '850123', MBADIGITO = '4' "
                                                 "WHERE MBACOD = 1 AND MBAPAGAMENTO = 1 AND MBACONTACREDITO = 1"));
    const int pagamento = db.exec(
        QStringLiteral("UPDATE PAGAMENTO SET PAGHISTORICO = :H WHERE PAGCOD = 1"),
        {{QStringLiteral("H"), QStringLiteral("Pagamento do empenho 000001, nota fiscal 10001,\r\n"
                                              "referente ao fornecimento do mês de março.")}});
    // Each statement filters on fixed keys and has to change exactly one row; a count of 0 means
    // that the record is absent.
    if (movimento != 1 || pagamento != 1)
        throw DatabaseError(QStringLiteral("O mês de demonstração não tem o pagamento 1 com o movimento bancário 1."));
}
