#include "ImportaLicitacaoSim.h"

#include "platform/AnsiText.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString Lista = QStringLiteral("contratos.csv");

// A bare integer element: empty for null.
QString inteiro(const platform::Query &q, const QString &coluna)
{
    return q.isNull(coluna) ? QString() : QString::number(q.integer(coluna));
}

}

QString MunicipioEntidadeSim(platform::Database &db)
{
    const QString cidade = db.scalar(QStringLiteral("SELECT FIRST 1 ENTCIDADE FROM ENTIDADE")).toString().trimmed();
    const QVariant codigo = db.scalar(QStringLiteral("SELECT FIRST 1 CODSIM FROM CIDADE WHERE TRIM(CIDADEDESC) = :C"),
                                      {{QStringLiteral("C"), cidade}});
    return codigo.isValid() ? SoNumeros(codigo.toString()) : QString();
}

QString PastaContratosSim(platform::Database &db)
{
    return QDir(platform::mapFixedPath(QStringLiteral("C:\\QUARVO\\SIM"))).filePath(MunicipioEntidadeSim(db));
}

platform::CsvFile LeListaContratosSim(const QString &pasta)
{
    platform::CsvFile lista = platform::CsvFile::read(QDir(pasta).filePath(Lista), true, u';');
    lista.checkText();
    return lista;
}

bool ImportaCompetenciasContratosSim(platform::Database &db, const QString &pasta)
{
    const platform::CsvFile lista = LeListaContratosSim(pasta);
    if (!lista.exists()) {
        platform::prompt().message(QString(),
                                   QStringLiteral("Arquivo %1 não encontrado").arg(QDir::toNativeSeparators(lista.path())),
                                   platform::PromptIcon::Information);
        return false;
    }
    const QString municipio = MunicipioEntidadeSim(db);
    QStringList linhas;
    platform::inTransaction(db, [&] {
        for (int i = 0; i < lista.size(); ++i) {
            const QString cpf = lista.text(i, 2).left(11);
            const QString data = lista.text(i, 3).left(20);
            const QString numero = lista.text(i, 4).left(15);
            bool ok = false;
            const qint64 dia = (data.mid(0, 4) + data.mid(5, 2) + data.mid(8, 2)).toLongLong(&ok);
            if (ok)
                db.exec(QStringLiteral("UPDATE SIM_CO511 SET CO_COMPETENCIA = :C WHERE CO_CPF_GESTOR = :CPF AND "
                                       "CO_NUM_CONTRATO = :N AND CO_DATA_CONTRATO = :D"),
                        {{QStringLiteral("C"), data.mid(5, 2) + data.mid(0, 4)},
                         {QStringLiteral("CPF"), cpf},
                         {QStringLiteral("N"), numero},
                         {QStringLiteral("D"), dia}});
            QCoreApplication::processEvents();
        }
        db.exec(QStringLiteral("UPDATE SIM_CO511 SET CO_COMPETENCIA = '092022' WHERE CO_DATA_CONTRATO > 20220101 AND "
                               "CO_COMPETENCIA = '000000'"));
        platform::Query q(db, QStringLiteral("SELECT * FROM SIM_CO511 WHERE CO_COMPETENCIA = '092022' AND TPENVIO = 'M' "
                                             "ORDER BY CO_DATA_CONTRATO, CO_NUM_CONTRATO"));
        q.exec();
        while (q.next()) {
            LinhaRegistroSim l(QStringLiteral("511"));
            l.texto(municipio)
                .texto(q.text(QStringLiteral("CO_CPF_GESTOR")))
                .texto(q.text(QStringLiteral("CO_NUM_CONTRATO")))
                .bruto(inteiro(q, QStringLiteral("CO_DATA_CONTRATO")))
                .texto(q.text(QStringLiteral("CO_TIPO")))
                .texto(q.text(QStringLiteral("CO_MODALIDADE")))
                .texto(q.text(QStringLiteral("CO_CPF_GESTRO_ORIG")))
                .texto(q.text(QStringLiteral("CO_NUM_ORIGINAL")))
                .bruto(inteiro(q, QStringLiteral("CO_DATA_CONTRATO_ORIGINAL")))
                .bruto(inteiro(q, QStringLiteral("CO_DATA_INICIO_VIGENCIA")))
                .bruto(inteiro(q, QStringLiteral("CO_DATA_FIM_VIGENCIA")))
                .texto(q.text(QStringLiteral("CO_OBJETO")).trimmed())
                .valor(q.money(QStringLiteral("CO_VALOR_TOTAL")))
                .bruto(inteiro(q, QStringLiteral("CO_DATA_INICIO_OBRA")))
                .texto(q.text(QStringLiteral("CO_TIPO_OBRA")))
                .texto(q.text(QStringLiteral("CO_NUMERO_OBRA")))
                .bruto(inteiro(q, QStringLiteral("CO_DATA_FIM_OBRA")))
                .bruto(q.text(QStringLiteral("CO_DATA_REFERENCIA")));
            linhas << l.str();
            QCoreApplication::processEvents();
        }
        // Written before the changes are committed: a file that cannot be
        // written leaves the history as it was.
        QDir().mkpath(pasta);
        platform::writeAnsiLines(QDir(pasta).filePath(QStringLiteral("CO202209.LCO")), linhas);
    });
    return true;
}

void AjustaItensEmpenhoSim(platform::Database &db, const QString &empenho)
{
    platform::inTransaction(db, [&] {
        struct Item {
            qint64 empenho, item;
        };
        std::vector<Item> itens;
        {
            platform::Query q(db, QStringLiteral("SELECT I.EMIEMPENHO, I.EMIITEM FROM EMPENHOITEM I JOIN EMPENHO E ON "
                                                 "E.EMPCOD = I.EMIEMPENHO WHERE E.EMPNUMERO = :N"));
            q.bind(QStringLiteral("N"), empenho).exec();
            while (q.next())
                itens.push_back({q.integer(QStringLiteral("EMIEMPENHO")), q.integer(QStringLiteral("EMIITEM"))});
        }
        for (const Item &i : itens) {
            platform::Query q(db, QStringLiteral(
                                      "SELECT SUM(LI.LQIQUANTIDADE) AS Q, SUM(LI.LQIVALORUNITARIO) AS U, "
                                      "SUM(LI.LQIVALORTOTALITEM) AS T FROM LIQUIDACAOITEM LI JOIN LIQUIDACAO L ON "
                                      "L.LIQCOD = LI.LQILIQUIDACAO WHERE L.LIQEMPENHO = :E AND LI.LQIITEM = :I"));
            q.bind({{QStringLiteral("E"), i.empenho}, {QStringLiteral("I"), i.item}}).exec();
            Currency quantidade, unitarios, total;
            if (q.next()) {
                quantidade = q.money(QStringLiteral("Q"));
                unitarios = q.money(QStringLiteral("U"));
                total = q.money(QStringLiteral("T"));
            }
            // The unit value of the liquidated total; without a quantity the
            // sum of the unit values liquidated.
            Currency unitario = unitarios;
            if (!quantidade.isZero())
                unitario = Currency::fromUnits(
                    std::int64_t(__int128(total.units()) * Currency::fromInteger(1).units() / quantidade.units()));
            db.exec(QStringLiteral("UPDATE EMPENHOITEM SET EMIQUANTIDADE = :Q, EMIVALORUNITARIO = :U, "
                                   "EMIVALORTOTALITEM = :T WHERE EMIEMPENHO = :E AND EMIITEM = :I"),
                    {{QStringLiteral("Q"), QVariant::fromValue(quantidade)},
                     {QStringLiteral("U"), QVariant::fromValue(unitario)},
                     {QStringLiteral("T"), QVariant::fromValue(total)},
                     {QStringLiteral("E"), i.empenho},
                     {QStringLiteral("I"), i.item}});
            QCoreApplication::processEvents();
        }
        db.exec(QStringLiteral("DELETE FROM EMPENHOITEM WHERE EMIQUANTIDADE <= 0"));
    });
    platform::prompt().message(QString(), QStringLiteral("ok"), platform::PromptIcon::Information);
}
