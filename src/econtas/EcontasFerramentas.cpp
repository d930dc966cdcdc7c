#include "EcontasFerramentas.h"

#include "econtas/EcontasGerar.h"
#include "platform/Database.h"
#include "platform/Prompt.h"

void AjustaFontesEcontas(ContextoEcontas &ctx, platform::Database &db)
{
    if (!platform::prompt().question(QStringLiteral("Confirmação"),
                                     QStringLiteral("Confirma a alteração na Vinculação das Fontes??"), false))
        return;
    platform::inTransaction(db, [&] {
        platform::Query fontes = db.query(QStringLiteral("SELECT FONCOD FROM FONTERECURSO ORDER BY FONCOD"));
        fontes.exec();
        QStringList codigos;
        while (fontes.next())
            codigos << fontes.text(QStringLiteral("FONCOD"));
        platform::Query ajusta = db.query(QStringLiteral(
            "UPDATE FONTERECURSO SET FONVINCULACAO = :VINCULACAO, FONESPECIFICACAO = :ESPECIFICACAO WHERE FONCOD = :CODIGO"));
        int contadores[2] = {0, 0};
        for (const QString &codigo : codigos) {
            const bool vinculada = codigo.mid(1, 1) == QLatin1String("1");
            const int numero = ++contadores[vinculada ? 0 : 1];
            ajusta.bind(QStringLiteral("VINCULACAO"), vinculada ? QStringLiteral("1") : QStringLiteral("2"))
                .bind(QStringLiteral("ESPECIFICACAO"), QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')))
                .bind(QStringLiteral("CODIGO"), codigo)
                .exec();
        }
    });
    ctx.atualizaTela();
    platform::prompt().message(QStringLiteral("Informação"), QStringLiteral("Fontes Ajustadas"),
                               platform::PromptIcon::Information);
}

void GeraReferencialEcontas(ContextoEcontas &ctx, platform::Database &db)
{
    platform::Query contas = db.query(QStringLiteral(
        "SELECT CONTA, DESCRICAO FROM AUX_DESPESAS_ECONTAS WHERE ANALIT = 'S' ORDER BY CONTA"));
    contas.exec();
    platform::Query insere = db.query(QStringLiteral(
        "INSERT INTO ECONTAS_REFERENCIAL (CODIGO, OPERACAO, DESCRICAO, IDENTIFICADOR, IDENTIFICADOR2) "
        "VALUES (:CODIGO, 2, :DESCRICAO, :IDENTIFICADOR, '2000')"));
    int codigo = 2268;
    while (contas.next()) {
        const QString conta = contas.text(QStringLiteral("CONTA"));
        ctx.controles.situacao = conta;
        ctx.atualizaTela();
        insere.bind(QStringLiteral("CODIGO"), codigo++)
            .bind(QStringLiteral("DESCRICAO"), contas.text(QStringLiteral("DESCRICAO")).left(60))
            .bind(QStringLiteral("IDENTIFICADOR"), conta)
            .exec();
    }
}

void RegistraFerramentasEcontas()
{
    RegistraRotinaEcontas(QStringLiteral("Fontes"), AjustaFontesEcontas);
    RegistraRotinaEcontas(QStringLiteral("EVENTO"), GeraReferencialEcontas);
}
