// The SIGER window's one-off loading tools: "SIM" fills SIM_BR for 201700 from
// the SIM history's revenue budget, receipts and annulments; "BP" records the
// disposals listed in BAIXA.txt as SIM_RB982 rows of 122019 and writes
// RB201912.PAT. Each runs in one transaction; a failure commits what was
// written before it, as a statement-by-statement load would have kept it.
#include "EscritorSiger.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/LinhaRegistro.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QDir>
#include <QGuiApplication>

#include <optional>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// The application's display name is the title of the tools' notices, and they carry no icon, so a
// refused row and a finished run look alike apart from their text.
void mensagem(const QString &texto)
{
    platform::prompt().message(QGuiApplication::applicationDisplayName(), texto, platform::PromptIcon::None);
}

// If the database is already in a transaction, the work joins it: nothing is begun or committed
// here, and the outcome stays with whoever opened it. Otherwise the work gets its own transaction,
// committed on both paths, so rows inserted before a failure stay in the table.
template <typename Trabalho>
void emUmaTransacao(platform::Database &db, Trabalho trabalho)
{
    std::optional<platform::Transaction> transacao;
    if (!db.inTransaction())
        transacao.emplace(db);
    try {
        trabalho();
    } catch (...) {
        // An empty optional means the transaction belongs to the caller, who sees the exception
        // and decides what happens to the rows.
        if (transacao) {
            try {
                transacao->commit();
            } catch (const DatabaseError &) {
                // The transaction itself failed and rolls back; the first failure is the one shown.
            }
        }
        // The bare rethrow keeps the exception's type, so the caller still sees the error raised
        // by the work. It also skips the commit below, and with it the closing notice of both
        // tools.
        throw;
    }
    if (transacao)
        transacao->commit();
}

// Trimming makes a value of blanks count as empty, which the check on CodigoMunicipio depends on.
// The settings are opened again on each call, so no value is held here between runs.
QString configuracao(const QString &chave, const QString &padrao = {})
{
    return platform::IniFile(platform::settingsFilePath()).value(u"SIGER"_s, chave, padrao).trimmed();
}

}

// Both ends of the disposal tool use this folder: BAIXA.txt is read from it and RB201912.PAT is
// written to it.
QString PastaImportacaoSiger()
{
    return platform::mapFixedPath(configuracao(u"PastaImportacao"_s, u"C:\\QUARVO\\SIGER\\"_s));
}

// Reads the budget rows with their totals in one statement, then inserts them one by one. A second
// run adds rows that are not there yet but does not refresh the amounts of those already loaded,
// since a unique-key refusal leaves the stored row as it was.
void ImportaTaloesSiger(platform::Database &db, ContextoSiger &ctx)
{
    const QString municipio = configuracao(u"CodigoMunicipio"_s);
    // Checked before the transaction opens, so a missing municipality code stops the tool with
    // nothing written.
    if (municipio.isEmpty())
        throw VarneoError(u"Informe o código do município em [SIGER] CodigoMunicipio de %1"_s.arg(
            QDir::toNativeSeparators(platform::settingsFilePath())));
    emUmaTransacao(db, [&] {
        // Receipts and annulments are summed in their own subqueries before the join; joined raw,
        // two receipts and three annulments of a rubric would meet as six rows and inflate both
        // totals. The left joins with COALESCE give 0 to a rubric that has neither. COALESCE in
        // the WHERE keeps units whose flag is null, because NULL <> 2 is not true in SQL. The
        // order matters when rows collide on SIM_BR's unique key: the first one read is kept, so
        // the lowest RE_COMPETENCIA of a rubric wins.
        platform::Query fonte(
            db, u"SELECT R.RE_CODIGO_ORGAO, R.RE_CODIGO_UNIDADE, R.RE_CODIGO_RUBRICA, R.RE_CD_RUBRICA_COM, R.RE_PREVISAO, "
                "R.RE_DESCRICAO, COALESCE(T.VALOR, 0) AS ARRECADADO, COALESCE(A.VALOR, 0) AS ANULADO FROM SIM_RE201 R "
                "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.RE_CODIGO_ORGAO AND U.UNDCODIGO = R.RE_CODIGO_UNIDADE "
                "JOIN UND_ORC_UND_GES G ON G.UOGORGAO = U.UNDCODORGAO AND G.UOGUNIDADE = U.UNDCODIGO "
                "LEFT JOIN (SELECT TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, "
                "SUM(TR_VALOR) AS VALOR FROM SIM_TR401 "
                "GROUP BY TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM) T "
                "ON T.TR_CODIGO_ORGAO = R.RE_CODIGO_ORGAO AND T.TR_CODIGO_UNIDADE = R.RE_CODIGO_UNIDADE "
                "AND T.TR_CODIGO_RUBRICA = R.RE_CODIGO_RUBRICA AND T.TR_CD_RUBRICA_COM = R.RE_CD_RUBRICA_COM "
                "LEFT JOIN (SELECT AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, "
                "SUM(AT_VALOR_ANULADO) AS VALOR FROM SIM_AT402 "
                "GROUP BY AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM) A "
                "ON A.AT_CODIGO_ORGAO = R.RE_CODIGO_ORGAO AND A.AT_CODIGO_UNIDADE = R.RE_CODIGO_UNIDADE "
                "AND A.AT_CODIGO_RUBRICA = R.RE_CODIGO_RUBRICA AND A.AT_CD_RUBRICA_COM = R.RE_CD_RUBRICA_COM "
                "WHERE COALESCE(U.UNDSIMINDIVIDUAL, 0) <> 2 AND COALESCE(U.UNDTIPOUNIDADEADM, '') <> '02' "
                "ORDER BY R.RE_CODIGO_ORGAO, R.RE_CODIGO_UNIDADE, R.RE_CODIGO_RUBRICA, R.RE_CD_RUBRICA_COM, "
                "R.RE_COMPETENCIA, G.UOGUNIDADEGESTORA"_s);
        fonte.exec();
        // One statement serves the whole loop. ANULADO and ARRECADADO are each named twice, so the
        // month column and the year-to-month column receive the same total.
        platform::Query insere(
            db, u"INSERT INTO SIM_BR (BR_TIPO_DOCUMENTO, BR_CODIGO_MUNICIPIO, BR_EXERCICIO, BR_CODIGO_ORGAO, "
                "BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, BR_DESCRICAO, BR_DATA_REFERENCIA, BR_TIPO_BALANCETE, BR_PREVISAO, "
                "BR_ANULACAO_MES, BR_ANULACAO_ATE_MES, BR_ARECADADO_MES, BR_ARRECADADO_ATE_MES) VALUES ('301', "
                ":MUNICIPIO, 201700, :ORGAO, :UNIDADE, :RUBRICA, :DESCRICAO, 201700, 'C', :PREVISAO, :ANULADO, :ANULADO, "
                ":ARRECADADO, :ARRECADADO)"_s);
        while (fonte.next()) {
            // The rubric is stored as its code followed directly by its complement: 11120000 and
            // 01 become 1112000001.
            insere.bind(u"MUNICIPIO"_s, municipio)
                .bind(u"ORGAO"_s, fonte.text(u"RE_CODIGO_ORGAO"_s))
                .bind(u"UNIDADE"_s, fonte.text(u"RE_CODIGO_UNIDADE"_s))
                .bind(u"RUBRICA"_s, fonte.text(u"RE_CODIGO_RUBRICA"_s) + fonte.text(u"RE_CD_RUBRICA_COM"_s))
                .bind(u"DESCRICAO"_s, fonte.text(u"RE_DESCRICAO"_s))
                .bind(u"PREVISAO"_s, fonte.money(u"RE_PREVISAO"_s))
                .bind(u"ANULADO"_s, fonte.money(u"ANULADO"_s))
                .bind(u"ARRECADADO"_s, fonte.money(u"ARRECADADO"_s));
            // The try covers a single insert, so a refused duplicate costs one row and the loop
            // goes on.
            try {
                insere.exec();
            } catch (const DatabaseError &erro) {
                // The row already loaded: skipped; any other refusal ends the tool.
                if (erro.refusal() != DatabaseError::Refusal::UniqueKey)
                    throw;
            }
            // The callback is optional and runs for skipped rows too. It is called while the
            // transaction is open, so whatever it does happens in the middle of the load.
            if (ctx.processaEventos)
                ctx.processaEventos();
        }
    });
    mensagem(u"Importado Talões de Receita"_s);
}

// BaixaBensSiger takes its data from this result: column 2 is the asset number and column 4 the
// CPF, both counted from zero.
platform::CsvFile LeBaixasSiger()
{
    platform::CsvFile baixas = platform::CsvFile::read(QDir(PastaImportacaoSiger()).filePath(u"BAIXA.txt"_s), false, u';');
    baixas.checkText();
    return baixas;
}

// Works in two phases: the listed assets are inserted inside the transaction, then the file is
// built from the table rather than from the list. Rows recorded by an earlier run therefore appear
// in the file again, and a listed asset that was refused is there only if the table already holds
// it.
void BaixaBensSiger(platform::Database &db, ContextoSiger &ctx, const platform::CsvFile &baixas)
{
    emUmaTransacao(db, [&] {
        platform::Query bem(db, u"SELECT FIRST 1 BP_CODIGO_MUNICIPIO, BP_REG_TOMBO FROM SIM_BP980 "
                                "WHERE BP_REG_TOMBO = :TOMBO"_s);
        platform::Query pessoa(db, u"SELECT FIRST 1 AP_FORMA_INGRESSO, AP_TIPO_RELACAO, AP_EXP_NOMEACAO FROM SIM_AP951 "
                                   "WHERE AP_CPF = :CPF"_s);
        platform::Query insere(
            db, u"INSERT INTO SIM_RB982 (RB_TIPO_DOCUMENTO, RB_CODIGO_MUNICIPIO, RB_REG_TOMBO, RB_DATA_REAVALIACAO, "
                "RB_DATA_REFERENCIA, RB_EXERCICIO, RB_CODIGO_ORGAO, RB_CODIGO_UNIDADE, RB_CPF_RESPONSAVEL, "
                "RB_FORMA_INGRESSO, RB_TIPO_RELACAO, RB_EXP_NOMEACAO, RB_SITUACAO, RB_VALOR_BEM, RB_MOTIVO, "
                "RB_COMPETENCIA, RB_VALOR_RESIDUAL, RB_VALOR_DEPRECIAVEL, RB_VIDA_UTIL) VALUES ('982', :MUNICIPIO, "
                ":TOMBO, 20191209, 201912, 201900, '00', '00', :CPF, :FORMA, :RELACAO, :NOMEACAO, 6, 0, :MOTIVO, "
                "'122019', 0, 0, '0')"_s);
        for (int i = 0; i < baixas.size(); ++i) {
            // BP_REG_TOMBO is compared as a whole, so the number from the list is first brought to
            // 20 characters with zeros.
            const QString tombo = AlinhaTexto(20, u"0"_s, baixas.text(i, 2), u"I"_s);
            const QString cpf = baixas.text(i, 4);
            if (ctx.mostraItem)
                ctx.mostraItem(tombo);
            bem.bind(u"TOMBO"_s, tombo).exec();
            // An asset number absent from SIM_BP980 is passed over with no row and no notice.
            if (bem.next()) {
                pessoa.bind(u"CPF"_s, cpf).exec();
                // The person's columns may be read only when a row was found. A CPF unknown to
                // SIM_AP951 does not stop the disposal: the three appointment fields go in as
                // empty texts and the CPF from the list is kept.
                const bool achou = pessoa.next();
                const auto campo = [&](const QString &nome) { return achou ? pessoa.text(nome) : QString(); };
                insere.bind(u"MUNICIPIO"_s, bem.text(u"BP_CODIGO_MUNICIPIO"_s))
                    .bind(u"TOMBO"_s, bem.text(u"BP_REG_TOMBO"_s))
                    .bind(u"CPF"_s, cpf)
                    .bind(u"FORMA"_s, campo(u"AP_FORMA_INGRESSO"_s))
                    .bind(u"RELACAO"_s, campo(u"AP_TIPO_RELACAO"_s))
                    .bind(u"NOMEACAO"_s, campo(u"AP_EXP_NOMEACAO"_s))
                    .bind(u"MOTIVO"_s, u"Desincorporação do BEM do município por se tornar inservível"_s);
                // Here a refused insert never ends the run, unlike in ImportaTaloesSiger. Failures
                // of the two lookups are outside this try and do end it.
                try {
                    insere.exec();
                } catch (const DatabaseError &erro) {
                    // By the refusal's class: an unknown reference passes, an asset already recorded is named.
                    if (erro.refusal() == DatabaseError::Refusal::UniqueKey)
                        mensagem(bem.text(u"BP_REG_TOMBO"_s));
                    else if (erro.refusal() != DatabaseError::Refusal::ForeignKey)
                        mensagem(u"ERRO"_s);
                }
            }
            if (ctx.processaEventos)
                ctx.processaEventos();
        }
    });
    QStringList linhas;
    // Runs after the work above has returned, so it sees the rows just inserted. The '122019' must
    // stay equal to the RB_COMPETENCIA literal of the insert, or the new rows would be left out of
    // the file.
    platform::Query leitura(db, u"SELECT RB_CODIGO_MUNICIPIO, RB_REG_TOMBO, RB_DATA_REAVALIACAO, RB_DATA_REFERENCIA, "
                                "RB_EXERCICIO, RB_CODIGO_ORGAO, RB_CODIGO_UNIDADE, RB_CPF_RESPONSAVEL, RB_FORMA_INGRESSO, "
                                "RB_TIPO_RELACAO, RB_EXP_NOMEACAO, RB_SITUACAO, RB_VALOR_BEM, RB_MOTIVO, "
                                "RB_VALOR_RESIDUAL, RB_VALOR_DEPRECIAVEL, RB_VIDA_UTIL FROM SIM_RB982 "
                                "WHERE RB_COMPETENCIA = '122019' ORDER BY RB_REG_TOMBO, RB_DATA_REAVALIACAO, RB_SITUACAO"_s);
    leitura.exec();
    while (leitura.next()) {
        // A fresh record per row; the order of the calls below is the order of the fields in the
        // line, so they cannot be regrouped by kind.
        LinhaRegistroSim l(u"982"_s);
        l.texto(leitura.text(u"RB_CODIGO_MUNICIPIO"_s)).texto(leitura.text(u"RB_REG_TOMBO"_s));
        l.bruto(leitura.text(u"RB_DATA_REAVALIACAO"_s)).bruto(leitura.text(u"RB_DATA_REFERENCIA"_s));
        l.bruto(leitura.text(u"RB_EXERCICIO"_s));
        for (const QString &c : {u"RB_CODIGO_ORGAO"_s, u"RB_CODIGO_UNIDADE"_s, u"RB_CPF_RESPONSAVEL"_s,
                                 u"RB_FORMA_INGRESSO"_s, u"RB_TIPO_RELACAO"_s, u"RB_EXP_NOMEACAO"_s})
            l.texto(leitura.text(c));
        l.bruto(leitura.text(u"RB_SITUACAO"_s)).valor(leitura.money(u"RB_VALOR_BEM"_s));
        l.texto(leitura.text(u"RB_MOTIVO"_s)).valor(leitura.money(u"RB_VALOR_RESIDUAL"_s));
        l.valor(leitura.money(u"RB_VALOR_DEPRECIAVEL"_s)).bruto(leitura.text(u"RB_VIDA_UTIL"_s));
        linhas << l.str();
    }
    // With no rows for the period nothing is written, and a RB201912.PAT from before stays as it
    // is. The closing notice appears either way.
    if (!linhas.isEmpty())
        platform::writeAnsiLines(QDir(PastaImportacaoSiger()).filePath(u"RB201912.PAT"_s), linhas);
    mensagem(u"OK"_s);
}

}
