/*
 * Runs one history import from a source database into the target, from the first check to the
 * closing message. Importar stops early when the lock row is set, then checks the fields and the
 * source, and only then opens the target's transaction. Inside it the exercise's old balances go,
 * the routines listed for the chosen history run in table order, and the unplaced rows, the lock
 * row and the conversion follow before a single commit. The context carries both connections and
 * the run's inputs through these steps, and refusals leave through recusa, which does not return.
 */
#include "histimport/ImportaDados.h"
#include "histimport/HistoricoDemonstracoes.h"
#include "histimport/HistoricoFontes.h"
#include "histimport/HistoricoSaldos.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace histimport {

namespace {

// These two texts serve the window's list, the routine table and the comparisons in Importar.
// Choices are matched by exact text, so a spelling that differs in one place would leave its
// routines out of the run.
const QString Todos = QStringLiteral("Todos");
const QString Saldos = QStringLiteral("Saldos");

// Being noreturn, it lets callers write a check as a plain if: code after a refusal runs only when
// the check passed.
[[noreturn]] void recusa(const QString &mensagem)
{
    MostraAviso(mensagem);
    platform::silentAbort();
}

// Puts the path on a line of its own before the error. Only the path is taken from the context,
// since the password must not reach a message.
QString comCaminho(const ContextoImportacao &contexto, const QString &erro)
{
    return QStringLiteral("Banco de dados: ") + contexto.caminho + u'\n' + erro;
}

// One municipality stored in another case, with or without accents or
// surrounding blanks, is the same municipality.
QString comparavel(const QString &cidade)
{
    return RemoveAcentos(cidade.trimmed()).toUpper();
}

// Checks the typed values before a connection to the source is tried. The year comes first because
// ano() turns the same text into the number that later checks and dates use.
void verificaCampos(const ContextoImportacao &contexto)
{
    // Exactly four digits: "2023" passes, "23" and "2023 " do not.
    static const QRegularExpression ano(QStringLiteral("^[0-9]{4}$"));
    if (!ano.match(contexto.exercicio).hasMatch())
        recusa(QStringLiteral("É necessário informar um exerício válido!"));
    // A remote path cannot be looked up on the local disk, so it only has to be non-blank here and
    // a wrong one shows when connecting. A local path must be a file; a folder is refused.
    const bool existe = platform::ConnectionSettings{QString(), contexto.caminho, QString(), QString()}.isRemote()
                            ? !contexto.caminho.trimmed().isEmpty()
                            : QFileInfo(contexto.caminho).isFile();
    if (contexto.caminho.isEmpty() || !existe)
        recusa(QStringLiteral("O banco de dados selecionado não existe ou é inválido!"));
    // The filter is optional, but a partial one is refused: "01" would give orgao() a code and
    // unidadeOrcamentaria() an empty text.
    if (!contexto.unidade.isEmpty() && contexto.unidade.size() != 4)
        recusa(QStringLiteral("Informe a U.O. completa (órgão e unidade)"));
}

// Makes sure the source is the same municipality in another exercise, the one typed. With the
// target in 2024 and 2023 typed, a 2023 source passes, a 2024 source is refused as incompatible
// and a 2022 source as not the informed one.
void verificaOrigem(ContextoImportacao &contexto)
{
    if (comparavel(VerificaMunicipioOrigem(contexto)) != comparavel(contexto.principal.CidadeEntidade))
        recusa(comCaminho(contexto,
                          QStringLiteral("Erro: O banco de dados selecionado não pertence a este município!")));
    const int exercicioOrigem = VerificaExercicioOrigem(contexto);
    // Tested before the typed year, so choosing a database of the target's own exercise gets this
    // message even when that year was typed.
    if (exercicioOrigem == contexto.principal.ExercicioEntidade)
        recusa(comCaminho(contexto, QStringLiteral("Erro: os exercícios dos bancos de dados são incompatíveis!")));
    if (exercicioOrigem != contexto.ano())
        recusa(comCaminho(
            contexto, QStringLiteral("Erro: o exercício informado não é o exercício do banco de dados selecionado!")));
    // Leaves the source freshly opened for the routines that follow.
    ConectaBancoOrigem(contexto);
}

// The history of the exercise already in the three balance tables goes, after
// a notice, whatever the unit filter.
void limpaSaldos(ContextoImportacao &contexto)
{
    // One parameter set serves the three tests and three deletes, although the exercise column is
    // named differently in HISTORICO_RECEITA.
    const platform::Params exercicio = {{QStringLiteral("EXERCICIO"), contexto.exercicio}};
    const bool ha =
        contexto.destino.exists(QStringLiteral("SELECT FIRST 1 1 FROM HISTORICO_RECEITA "
                                               "WHERE HISRECEXERCICIO = :EXERCICIO"),
                                exercicio)
        || contexto.destino.exists(QStringLiteral("SELECT FIRST 1 1 FROM HISTORICO_DESPESA "
                                                  "WHERE HISDESPEXERCICIO = :EXERCICIO"),
                                   exercicio)
        || contexto.destino.exists(QStringLiteral("SELECT FIRST 1 1 FROM HISTORICO_EMPENHO "
                                                  "WHERE HISDESPEXERCICIO = :EXERCICIO"),
                                   exercicio);
    // A row in one table is enough to go on; with none in the three, no notice appears.
    if (!ha)
        return;
    // The notice only informs and offers no choice. The deletes belong to the caller's
    // transaction, so the old rows come back if a later step fails.
    platform::prompt().message(
        QStringLiteral("Aviso"),
        QStringLiteral("Existem históricos de Receitas e/ou Despesas presentes para o mesmo exercício que você "
                       "está prestes a importar!\nPara garantir a integridade dos dados esses registros serão "
                       "apagados antes da importação."),
        platform::PromptIcon::Information);
    contexto.destino.exec(QStringLiteral("DELETE FROM HISTORICO_DESPESA WHERE HISDESPEXERCICIO = :EXERCICIO"),
                          exercicio);
    contexto.destino.exec(QStringLiteral("DELETE FROM HISTORICO_RECEITA WHERE HISRECEXERCICIO = :EXERCICIO"),
                          exercicio);
    contexto.destino.exec(QStringLiteral("DELETE FROM HISTORICO_EMPENHO WHERE HISDESPEXERCICIO = :EXERCICIO"),
                          exercicio);
}

// A table or procedure the engine did not know, when the source lacks it (and,
// for a table, the target has it, so the statement was the source's): the
// refusal naming the source's path and the object; empty otherwise.
QString faltaNaOrigem(ContextoImportacao &contexto, const DatabaseError &erro)
{
    // The first capture tells table from procedure, the second gives the name without its optional
    // quotes.
    static const QRegularExpression desconhecido(
        QStringLiteral("(Table|Procedure) unknown - \"?([A-Za-z0-9_$]+)\"?"));
    const QRegularExpressionMatch m = desconhecido.match(erro.message());
    if (!m.hasMatch())
        return {};
    const bool tabela = m.captured(1) == QStringLiteral("Table");
    // The system tables hold unquoted names in upper case, so the name is raised to match them.
    const QString nome = m.captured(2).toUpper();
    const QString sql = tabela ? QStringLiteral("SELECT FIRST 1 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :N")
                               : QStringLiteral("SELECT FIRST 1 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :N");
    const platform::Params parametros = {{QStringLiteral("N"), nome}};
    // An object the source has is not the cause. A table absent from the target as well leaves it
    // unclear whose statement failed, so the original error is left to propagate; a procedure is
    // looked up in the source alone.
    if (contexto.origem.exists(sql, parametros) || (tabela && !contexto.destino.exists(sql, parametros)))
        return {};
    return QStringLiteral("O banco de origem %1 não tem %2 %3")
        .arg(contexto.caminho, tabela ? QStringLiteral("a tabela") : QStringLiteral("o procedimento"), nome);
}

// One shared object whose methods do nothing, so routines can report progress through barra()
// without testing for a window.
ProgressoImportacao &semJanela()
{
    static ProgressoImportacao nenhum;
    return nenhum;
}

}

ContextoPrincipal LeContextoPrincipal(platform::Database &destino)
{
    ContextoPrincipal c;
    c.UsuarioBanco = destino.settings().userName;
    c.SenhaBanco = destino.settings().password;
    platform::Query q = destino.query(
        QStringLiteral("SELECT FIRST 1 ENTEXERCICIO, ENTCIDADE, ENTNOME, ENTTIPO FROM ENTIDADE ORDER BY ENTCOD"));
    q.exec();
    // Without an ENTIDADE row the defaults stay: exercise and type 0, names empty.
    if (q.next()) {
        c.ExercicioEntidade = static_cast<int>(q.integer(QStringLiteral("ENTEXERCICIO")));
        c.CidadeEntidade = q.text(QStringLiteral("ENTCIDADE"));
        c.NomeEntidade = q.text(QStringLiteral("ENTNOME"));
        c.TipoEntidade = static_cast<int>(q.integer(QStringLiteral("ENTTIPO")));
    }
    return c;
}

QStringList EscolhasHistorico()
{
    return {Todos,
            Saldos,
            QStringLiteral("Financeiro"),
            QStringLiteral("Fluxo"),
            QStringLiteral("Contábil"),
            QStringLiteral("Fonte")};
}

ProgressoImportacao &ContextoImportacao::barra() const
{
    return progresso ? *progresso : semJanela();
}

// Drops the mask's point and blanks: "01.02" gives "0102", "__.__" gives "" (no filter) and
// "01.__" gives "01", which verificaCampos refuses.
QString ValorDaUnidade(const QString &textoDaMascara)
{
    QString digitos;
    for (const QChar c : textoDaMascara)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

// Built once, on first use. Importar walks it from the top and runs the entries whose list holds
// the choice, so "Saldos" runs the first five and "Fonte" just the last. A new kind of history
// needs the same text here and in EscolhasHistorico.
const std::vector<RotinaImportacao> &RotinasImportacao()
{
    static const std::vector<RotinaImportacao> rotinas = {
        {QStringLiteral("CarregaHistoricoReceita"), {Todos, Saldos}, CarregaHistoricoReceita},
        {QStringLiteral("CarregaHistoricoDespesa"), {Todos, Saldos}, CarregaHistoricoDespesa},
        {QStringLiteral("importaempenho"), {Todos, Saldos}, importaempenho},
        {QStringLiteral("importanovo"), {Todos, Saldos}, importanovo},
        {QStringLiteral("ImportaComplementoFonte"), {Todos, Saldos}, ImportaComplementoFonte},
        {QStringLiteral("brenvik_balancete_financeiro"), {Todos, QStringLiteral("Financeiro")}, brenvik_balancete_financeiro},
        {QStringLiteral("brenvik_fluxo_caixa"), {Todos, QStringLiteral("Fluxo")}, brenvik_fluxo_caixa},
        {QStringLiteral("importa_balancete_contabil"), {Todos, QStringLiteral("Contábil")}, importa_balancete_contabil},
        {QStringLiteral("ImportaFonteCirculante"), {Todos, QStringLiteral("Fonte")}, ImportaFonteCirculante},
    };
    return rotinas;
}

void ConectaBancoOrigem(ContextoImportacao &contexto)
{
    // The target's settings are the base, so the source is opened with the same user and password
    // under another path.
    contexto.origem.configure(contexto.destino.settings().otherDatabase(
        contexto.caminho, contexto.principal.UsuarioBanco, contexto.principal.SenhaBanco));   // closes it first
    contexto.origem.open();
}

QString VerificaMunicipioOrigem(ContextoImportacao &contexto)
{
    ConectaBancoOrigem(contexto);
    const QVariant cidade = contexto.origem.scalar(QStringLiteral("SELECT ENTCIDADE FROM ENTIDADE"));
    return cidade.isValid() && !cidade.isNull() ? cidade.toString() : QString();
}

int VerificaExercicioOrigem(ContextoImportacao &contexto)
{
    ConectaBancoOrigem(contexto);
    const QVariant exercicio = contexto.origem.scalar(QStringLiteral("SELECT ENTEXERCICIO FROM ENTIDADE"));
    return exercicio.isValid() && !exercicio.isNull() ? exercicio.toInt() : 0;
}

// Importar asks this first, so a set lock stops a run of whatever choice before its fields are
// looked at.
bool verifica_feriado(platform::Database &destino)
{
    return destino.exists(QStringLiteral("SELECT FERCODIGO FROM FERIADO WHERE FERTIPO = :TIPO AND FERSITUACAO = :SITUACAO"),
                          {{QStringLiteral("TIPO"), 7}, {QStringLiteral("SITUACAO"), QStringLiteral("2")}});
}

// Dates the row on the first day after the imported exercise: for 2023, both dates are 2024-01-01.
// Matching on FERTIPO alone makes a later exercise overwrite the row instead of adding a second
// one.
void gravar_feriado(ContextoImportacao &contexto)
{
    const QDate data = QDate(contexto.ano(), 1, 1).addYears(1);
    contexto.destino.exec(
        QStringLiteral("UPDATE OR INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDATAFINAL, FERDESCRICAO, FERTIPO, "
                       "FERSITUACAO, FERORIGEM) VALUES (:CODIGO, :DATA, :DATAFINAL, :DESCRICAO, :TIPO, :SITUACAO, "
                       ":ORIGEM) MATCHING (FERTIPO)"),
        {{QStringLiteral("CODIGO"), ProximoValorGerador(contexto.destino, QStringLiteral("GEN_FERIADO_ID"))},
         {QStringLiteral("DATA"), data},
         {QStringLiteral("DATAFINAL"), data},
         {QStringLiteral("DESCRICAO"), QStringLiteral("Histórico da Receita e Despesa")},
         {QStringLiteral("TIPO"), 7},
         {QStringLiteral("SITUACAO"), QStringLiteral("2")},
         {QStringLiteral("ORIGEM"), QStringLiteral("1")}});
}

void atualizar_tabelas_antigas_relatorio(platform::Database &destino)
{
    destino.exec(QStringLiteral("EXECUTE PROCEDURE SP_CONVERTE_RECEITA"));
    destino.exec(QStringLiteral("EXECUTE PROCEDURE SP_CONVERTE_DESPESA"));
}

void Importar(ContextoImportacao &contexto, const std::vector<RotinaImportacao> &rotinas)
{
    if (verifica_feriado(contexto.destino))
        recusa(QStringLiteral("Importação Bloqueada  pelo Controle da Datas de Lançamento! Solicite senha para "
                              "Desbloqueio."));
    verificaCampos(contexto);
    verificaOrigem(contexto);

    // Declared outside the transaction's block, as is semLugar, because both are used after it has
    // ended.
    QString falta;
    RegistrosSemLugar semLugar;
    const bool saldos = contexto.escolha == Todos || contexto.escolha == Saldos;
    // The table has to be made outside a transaction, hence before the block below opens one.
    if (saldos)
        GaranteSemLugar(contexto.destino);
    {
        platform::Transaction transacao(contexto.destino);
        try {
            // Must precede the routines, which would otherwise add the exercise's figures beside
            // the old ones.
            if (saldos)
                limpaSaldos(contexto);
            for (const RotinaImportacao &rotina : rotinas) {
                if (!rotina.escolhas.contains(contexto.escolha))
                    continue;
                // An empty function would throw when called; the refusal names the routine
                // instead.
                if (!rotina.executa)
                    recusa(QStringLiteral("Rotina %1 indisponível").arg(rotina.nome));
                rotina.executa(contexto);
            }
            if (saldos) {
                // Kept in the same transaction, so these rows are committed or undone together
                // with the history they describe.
                semLugar = SemLugarNoHistorico(contexto);
                GuardaSemLugar(contexto.destino, semLugar);
            }
        } catch (const DatabaseError &erro) {
            // The refusal is only put into text here. Showing it now would hold the target's
            // transaction open while the message waits for the user.
            falta = faltaNaOrigem(contexto, erro);
            if (falta.isEmpty())
                throw;
        }
        // With a missing object the commit is skipped, and the transaction is undone as the block
        // ends.
        if (falta.isEmpty()) {
            // Only a complete import sets the lock; after "Saldos" or another single choice the
            // run can be repeated.
            if (contexto.escolha == Todos)
                gravar_feriado(contexto);
            atualizar_tabelas_antigas_relatorio(contexto.destino);
            transacao.commit();
        }
    }
    // The target's transaction was undone before the refusal is shown.
    if (!falta.isEmpty())
        recusa(falta);
    QString mensagem = QStringLiteral("A importação dos históricos foi realizada com sucesso");
    if (!semLugar.vazio())
        mensagem += QStringLiteral("\n\n") + TituloSemLugar + u'\n' + semLugar.todas().join(u'\n');
    // Set only after the commit, so a failed run leaves the context's earlier value alone.
    contexto.semLugar = semLugar;
    platform::prompt().message(QStringLiteral("Informação"), mensagem, platform::PromptIcon::Information);
}

}
