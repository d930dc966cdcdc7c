/*
 * Loads SIM text files, one tool at a time, into the SIM history and budget tables; a few tools
 * only work on data already in the database. Many take a kind's description from the monthly
 * import, adapt it with tipoDaFerramenta and run it through importa inside an ExecucaoFerramenta.
 * That work is committed only by confirma(), which an early stop does not reach, and closing
 * messages come after it. The tools differ in where the file lies, in whether a refusal stops them
 * and in whether the file is registered afterwards.
 */
#include "FerramentasImportacaoSim.h"

#include "imports/Importacao2009Sim.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "sim/core/SimArquivos.h"

#include <QDate>
#include <QDir>
#include <optional>

namespace {

QString s(const char *texto)
{
    // The literals carry accented letters as UTF-8 bytes; decoded in another way, the labels and
    // the texts stored from them would be spoilt.
    return QString::fromUtf8(texto);
}

// A tool's run of the frame: its transaction started, committed by confirma().
class ExecucaoFerramenta {
public:
    ExecucaoFerramenta(ContextoHistoricoSim &ctx, platform::Database &db, const QString &competencia)
        : m_importacao(ContextoImportacaoDeHistoricoSim(ctx, competencia)), m_run(m_importacao, db, QString(), 1)
    {
        // The transaction begins with the object, so a tool's direct statements on db belong to
        // the run only if they come after its creation.
        m_run.inicia();
    }
    ImportacaoSim &run() { return m_run; }
    void confirma() { m_run.confirma(); }

private:
    // Must stay declared before m_run, which is built from it: members are initialised in the
    // order of their declaration.
    ContextoImportacaoSim m_importacao;
    ImportacaoSim m_run;
};

// The kind of the monthly import with this prefix, as a tool stores it: no
// governo, the given send type, the tool's labels.
TipoHistoricoSim tipoDaFerramenta(std::vector<TipoHistoricoSim> tipos, const char *prefixo, const QString &titulo,
                                  const char *passo, const QString &tpEnvio = {})
{
    // The first kind with the prefix is taken. The list is this function's own copy, so moving an
    // entry out does not disturb a caller that searches the same list again, as BitBtn1ClickSim
    // does for GE and OD.
    for (TipoHistoricoSim &t : tipos)
        if (t.tipo.prefixo == QLatin1String(prefixo)) {
            TipoHistoricoSim r = std::move(t);
            r.tipo.comGoverno = false;
            r.tipo.tpEnvio = tpEnvio;
            r.tipo.titulo = titulo;
            r.tipo.passo = s(passo);
            return r;
        }
    // Reached when no kind has the prefix. The callers look up their kinds before they create an
    // ExecucaoFerramenta, so the tool ends here before its run has begun.
    throw VarneoError(s("Tipo de arquivo desconhecido: ") + s(prefixo));
}

QString nomeArquivo(const ContextoHistoricoSim &ctx, const TipoImportacaoSim &t)
{
    // The period holds month then year, the file name year then month: "032010" with prefix LI and
    // extension LCO gives "LI201003.LCO".
    return t.prefixo + ctx.competencia.mid(2, 4) + ctx.competencia.left(2) + u'.' + t.extensao;
}

// The file of the chosen folder by its name in any case (a missing one reads empty).
platform::CsvFile arquivoDaPasta(const ContextoHistoricoSim &ctx, const QString &nome, QChar separador = u',')
{
    // When the search finds no name, the plain name in the folder is used, so the read still gets
    // a full path.
    const QString caminho = LocalizaArquivoSim(ctx.pasta, nome);
    platform::CsvFile arquivo =
        platform::CsvFile::read(caminho.isEmpty() ? QDir(ctx.pasta).filePath(nome) : caminho, true, separador);
    arquivo.checkText();
    return arquivo;
}

// With Para one refused line costs the whole run, because the tool ends before confirma(); with
// Ignora it costs that line alone.
enum class Recusa { Para, Ignora };

// One file into its kind's table: each taken line stored, a refused one
// ending the tool with the database's message or passed over.
int importa(ImportacaoSim &run, const platform::CsvFile &arquivo, const TipoHistoricoSim &t, Recusa recusa,
            const ImportacaoSim::Tomado &tomado = {})
{
    // A line is taken by the caller's test if there is one, else by the kind's own, else when its
    // first field has three characters. ajusta comes before insere because it works on the record
    // about to be stored. Callers use the returned count to decide whether the file is registered.
    return run.importaArquivo(
        arquivo, t.tipo, false,
        [&](RegistroImportacaoSim &r) {
            if (t.ajusta)
                t.ajusta(r);
            const std::optional<QString> motivo = run.insere(r);
            if (motivo && recusa == Recusa::Para)
                ParaImportacaoSim(*motivo);
        },
        tomado ? tomado : (t.toma ? t.toma : ImportacaoSim::primeiroCampoDeTres));
}

// A file of the monthly import's kinds read from its fixed place, refusals
// passed over; "ok" at the end when the tool says so.
void importaFixo(ContextoHistoricoSim &ctx, platform::Database &db, const TipoHistoricoSim &t, const QString &caminho,
                 bool ok)
{
    // The tools that come through here do not register the file. The message follows confirma(),
    // so "ok" is shown only for work already committed.
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    importa(x.run(), platform::CsvFile::read(platform::mapFixedFilePath(caminho)), t, Recusa::Ignora);
    x.confirma();
    if (ok)
        MensagemImportacaoSim(s("ok"));
}

} // namespace

void BitBtn1ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    std::vector<TipoHistoricoSim> cadastro = TiposCadastroBalancoHistoricoSim(db, ctx.competencia);
    TipoHistoricoSim ge = tipoDaFerramenta(cadastro, "GE", s("Importando Gestores GE-101"), "8/66");
    TipoHistoricoSim od = tipoDaFerramenta(cadastro, "OD", s("Importando Ordenadores OD-109"), "11/66");
    ge.tipo.nome = s("GESTORES MUNICIPAIS");
    od.tipo.nome = s("ORDENADORES DE DESPESA");
    // One run holds both files, so a refused line in OD also keeps the lines of GE from being
    // committed.
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    for (TipoHistoricoSim *t : {&ge, &od}) {
        // Both kinds are registered under the same block and order, without a sum column or
        // totals. What the monthly import's kinds bring for these is replaced before the import
        // and the registration use them.
        t->bloco = s("A");
        t->ordem = s("2");
        t->colunaSomatorio.clear();
        t->totais.clear();
        const int linhas = importa(x.run(), arquivoDaPasta(ctx, nomeArquivo(ctx, t->tipo)), *t, Recusa::Para);
        // A file that is missing or gave no line is not registered, so the history does not show
        // it as imported.
        if (linhas > 0)
            RegistraTipoHistoricoSim(db, ctx.competencia, *t, nomeArquivo(ctx, t->tipo), linhas);
    }
    x.confirma();
}

void BitBtn2ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // The older procurement line: 16 fields.
    TipoHistoricoSim li;
    // Fields match the file by position, so their order here must be the order within the line;
    // the number beside a name is the text's width. No line test is set on this kind, so importa
    // falls back on the first field having three characters.
    li.tipo = TipoImportacaoSimDe("LI", "501", s("Licitação LI-501"), "19/66", s("LICITAÇÃO"),
                                  {texto("LI_TIPO_DOCUMENTO", 3), texto("LI_CODIGO_MUNICIPIO", 3),
                                   inteiro("LI_DATA_ABERTURA"), texto("LI_NUMERO", 15), texto("LI_HORA", 5),
                                   inteiro("LI_DATA_EDITAL"), texto("LI_MODALIDADE", 1), texto("LI_TIPO", 1),
                                   texto("LI_OBJETO", 512), decimal("LI_VALOR_ESTIMADO"),
                                   decimal("LI_SUPERIOR_DESCLASIFICATORIO"), texto("LI_CPF_GESTOR_COMISSAO", 11),
                                   inteiro("LI_DATA_CRIACAO_COMISSAO"), texto("LI_SEQ_COMISSAO", 2),
                                   texto("LI_CPF_RESPON_HOMOLOGACAO", 11), texto("LI_RESPON_HOMOLOGACAO", 60)});
    li.tipo.extensao = s("LCO");
    li.tipo.comGoverno = false;
    li.tipo.textoVazio = true;
    li.bloco = s("B");
    li.ordem = s("23");
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    const int linhas = importa(x.run(), arquivoDaPasta(ctx, nomeArquivo(ctx, li.tipo)), li, Recusa::Para);
    // As with the other registered files, this happens inside the run, so the lines and their
    // registration are committed together.
    if (linhas > 0)
        RegistraTipoHistoricoSim(db, ctx.competencia, li, nomeArquivo(ctx, li.tipo), linhas);
    x.confirma();
}

void BitBtn3ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    std::vector<TipoHistoricoSim> creditos = TiposCreditoFolhaPatrimonioHistoricoSim(db, ctx.competencia);
    TipoHistoricoSim ca =
        tipoDaFerramenta(creditos, "CA", s("Abertura de Creditos Adicionais CA-701"), "40/66");
    TipoHistoricoSim fa =
        tipoDaFerramenta(creditos, "FA", s("Fontes para Abertura de Creditos Adicionais FA-702"), "41/66");
    // Only FA is described anew, with the annulment value as its sum column; CA keeps the name,
    // block, order and totals of the monthly import.
    fa.tipo.nome = s("FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO");
    fa.bloco = s("B");
    fa.ordem = s("25");
    fa.colunaSomatorio = s("FA_VALOR_ANULACAO");
    fa.totais.clear();
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    for (TipoHistoricoSim *t : {&ca, &fa}) {
        // Both kinds are registered by file here, whatever the monthly import's description says.
        t->registroPor = RegistroHistoricoSim::Arquivo;
        const int linhas = importa(x.run(), arquivoDaPasta(ctx, nomeArquivo(ctx, t->tipo)), *t, Recusa::Para);
        if (linhas > 0)
            RegistraTipoHistoricoSim(db, ctx.competencia, *t, nomeArquivo(ctx, t->tipo), linhas);
    }
    x.confirma();
}

void BitBtn5ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // The year is the last four characters of the period, so "032010" opens the budget in 2010. No
    // file is read, and the transaction is a plain one without an ImportacaoSim run.
    platform::inTransaction(db, [&] { AbreOrcamentoNoAnoSim(db, ctx.competencia.mid(2, 4).toInt()); });
}

void BitBtn6ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    platform::inTransaction(db, [&] {
        // Appropriations of zero or negative value are left out, and so are those with a null
        // value, for which the comparison is not true.
        platform::Query dotacoes(db, s("SELECT * FROM DOTACOES WHERE DOTVALOR > 0 ORDER BY DOTREDUZIDO"));
        // Document type '204', exercise '201300' and competence '002013' are fixed in the
        // statement, so the rows belong to 2013 whatever period ctx holds.
        platform::Query insere(
            db, s("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, "
                  "EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, "
                  "EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_VALOR, EP_COMPETENCIA) VALUES ('204', :MUN, "
                  "'201300', :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO, :PROGRAMA, :TIPO, :PROJETO, :SUBPROJETO, "
                  ":ELEMENTO, :VALOR, '002013')"));
        dotacoes.exec();
        while (dotacoes.next()) {
            insere.bind({{s("MUN"), ctx.codigoMunicipio},
                         {s("ORGAO"), dotacoes.value(s("DOTCODORGAO"))},
                         {s("UNIDADE"), dotacoes.value(s("DOTCODUNIDADE"))},
                         {s("FUNCAO"), dotacoes.value(s("DOTCODFUNCAO"))},
                         {s("SUBFUNCAO"), dotacoes.value(s("DOTCODSUBFUNCAO"))},
                         {s("PROGRAMA"), dotacoes.value(s("DOTCODPROGRAMA"))},
                         {s("TIPO"), dotacoes.value(s("DOTCODTIPO"))},
                         {s("PROJETO"), dotacoes.value(s("DOTCODPROJETO"))},
                         {s("SUBPROJETO"), dotacoes.value(s("DOTCODSUBPROJETO"))},
                         {s("ELEMENTO"), dotacoes.value(s("DOTELEMENTO"))},
                         {s("VALOR"), dotacoes.value(s("DOTVALOR"))}});
            // A refused appropriation does not keep the next ones out. A key refusal is shown by
            // ident and element, for example "2001-33903000", without the database's own text.
            try {
                insere.exec();
            } catch (const DatabaseError &e) {
                // Other refusals are passed over.
                if (e.message().contains(QLatin1String("FOREIGN KEY")) || e.message().contains(QLatin1String("PRIMARY")))
                    MensagemImportacaoSim(dotacoes.text(s("DOTNUMIDENT")) + u'-' + dotacoes.text(s("DOTELEMENTO")));
            }
            // An optional hook, called after each appropriation whether it was stored or refused,
            // so that the caller can handle its events during a long loop.
            if (ctx.processaEventos)
                ctx.processaEventos();
        }
    });
}

void BitBtn7ClickSim(ContextoHistoricoSim &, platform::Database &db)
{
    platform::inTransaction(db, [&] {
        // The EXISTS condition spares commitments whose EMPDOTACAO matches no appropriation:
        // without it the subqueries would find nothing and set the four columns to null. FIRST 1
        // holds each subquery to one row, since several would be an error.
        db.exec(s("UPDATE EMPENHO E SET "
                  "EMPFUNCAO = (SELECT FIRST 1 D.DOTCODFUNCAO FROM DOTACOES D WHERE D.DOTREDUZIDO = E.EMPDOTACAO), "
                  "EMPSUBFUNCAO = (SELECT FIRST 1 D.DOTCODSUBFUNCAO FROM DOTACOES D WHERE D.DOTREDUZIDO = "
                  "E.EMPDOTACAO), "
                  "EMPPROGRAMA = (SELECT FIRST 1 D.DOTCODPROGRAMA FROM DOTACOES D WHERE D.DOTREDUZIDO = "
                  "E.EMPDOTACAO), "
                  "EMPPA = (SELECT FIRST 1 D.DOTNUMIDENT FROM DOTACOES D WHERE D.DOTREDUZIDO = E.EMPDOTACAO) "
                  "WHERE EXISTS (SELECT 1 FROM DOTACOES D WHERE D.DOTREDUZIDO = E.EMPDOTACAO)"));
    });
}

void SpeedButton1ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // The liquidations' 2010 line (with the liquidator); LQ.DCD of the chosen
    // folder, refusals passed over.
    const TipoHistoricoSim lq = tipoDaFerramenta(TiposHistorico2010Sim(db, ctx.competencia), "LQ",
                                                 s("Liquidações LQ-612"), "28/66");
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    // The file's name is fixed, without the period that nomeArquivo would put in, and the file is
    // not registered afterwards.
    importa(x.run(), arquivoDaPasta(ctx, s("LQ.DCD")), lq, Recusa::Ignora);
    x.confirma();
}

void SpeedButton5ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // The file comes from a fixed place passed through mapFixedFilePath, so the folder chosen in
    // ctx plays no part.
    importaFixo(ctx, db,
                tipoDaFerramenta(TiposDocumentosHistoricoSim(db, ctx.competencia), "NE", s("Empenhos NE-601"),
                                 "27/66"),
                s("C:\\SIM2019\\AAAA\\NE.DCD"), true);
}

void SpeedButton6ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    TipoHistoricoSim tr = tipoDaFerramenta(TiposReceitaLicitacaoHistoricoSim(db, ctx.competencia), "TR",
                                           s("Talões da Receita Orçamentária TR-401"), "15/66", s("M"));
    // Takes each line, including one whose first field does not have three characters. It replaces
    // the kind's own test, which importa would otherwise use.
    tr.toma = [](const platform::CsvFile &, int) { return true; };
    importaFixo(ctx, db, tr, s("C:\\SIM2019\\AAAA\\TR.DCR"), true);
}

void SpeedButton7ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // Takes the same route as the commitments in SpeedButton5ClickSim, but ends without a message.
    importaFixo(ctx, db,
                tipoDaFerramenta(TiposDocumentosHistoricoSim(db, ctx.competencia), "AE",
                                 s("Notas de Anulação de Empenhos AE-606"), "34/66"),
                s("C:\\SIM2019\\AAAA\\AE.DCD"), false);
}

void SpeedButton8ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // The file name carries the period turned round, as in nomeArquivo: "032010" gives
    // "BB201003.BAL".
    importaFixo(ctx, db,
                tipoDaFerramenta(TiposOrcamentoHistoricoSim(db, ctx.competencia, false, ctx.unidade), "BB",
                                 s("Importando Balancete Bancário BB-306"), "8/66", s("M")),
                s("C:\\SIM FOLHA\\BB") + ctx.competencia.mid(2, 4) + ctx.competencia.left(2) + s(".BAL"), true);
}

void Button3ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // The last argument holds back the "ok", and importaFixo passes over refused lines, so neither
    // the end nor a refusal is told to the user.
    importaFixo(ctx, db,
                tipoDaFerramenta(TiposCreditoFolhaPatrimonioHistoricoSim(db, ctx.competencia), "OS",
                                 s("Obras e Serviços de Engenharia OS-901"), "46/66"),
                s("C:\\SIM 2019\\AAAA\\OS.OSE"), false);
}

namespace {

// A ";" file of the chosen folder, or a message and the end of the tool when
// it is missing or holds no line.
platform::CsvFile arquivoApi(const ContextoHistoricoSim &ctx, const QString &caminho, const QString &nome)
{
    // The separator is ";" here, while arquivoDaPasta reads with a comma unless told otherwise.
    platform::CsvFile arquivo = platform::CsvFile::read(caminho, true, u';');
    arquivo.checkText();
    // A missing file reads as one without lines, so a single test covers both cases. It runs
    // before the callers create their run.
    if (arquivo.size() == 0)
        ParaImportacaoSim(s("Arquivo ") + nome + s(" não localizado ou sem Infomações! "));
    return arquivo;
}

// Shared by the two tools that look up a source by group and specification in FONTERECURSO.
const QString FonteNaoLocalizada = QStringLiteral("Grupo e especificação de fonte não localizados na tabela de Fontes");

} // namespace

void SpeedButton4ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    const QString nome = s("204_DOTACOES.SIG");
    const QString caminho = LocalizaArquivoSim(ctx.pasta, nome);
    // Looked at before anything is emptied: a missing file keeps both tables.
    const platform::CsvFile arquivo = arquivoApi(ctx, caminho.isEmpty() ? QDir(ctx.pasta).filePath(nome) : caminho, nome);
    // The digits of the unit are gathered and the first two kept: "02.01" becomes "0201" and then
    // "02". A unit without digits leaves the filter empty, and lines of all organs are taken.
    QString orgao;
    for (QChar c : ctx.unidade)
        if (c.isDigit())
            orgao += c;
    orgao = orgao.left(2);

    // The fields have widths but no column names, because this tool does not store the record with
    // insere. It reads them by position, counted from 1: 4 and 5 are organ and unit, 6 to 11 make
    // up the project number, 12 is the element, 14 the value, 15 and 16 the source.
    TipoImportacaoSim ep = TipoImportacaoSimDe(
        "EP", "204", s("Importando Despesa  EP-204"), "7/66", QString(),
        {texto("", 3), texto("", 3), texto("", 6), texto("", 2), texto("", 2), texto("", 2), texto("", 3), texto("", 4),
         texto("", 1), texto("", 3), texto("", 4), texto("", 8), texto("", 20), texto("", 20), texto("", 1),
         texto("", 9)},
        false);
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    // Both tables are emptied after x has begun its run, so a stop before confirma() does not
    // commit the loss. SIM_ERROS has to start empty because the check at the end takes an error
    // found there as one of this run.
    db.exec(s("DELETE FROM SIM_ERROS"));
    db.exec(s("DELETE FROM DOTACOESPORFONTE"));
    platform::Query chave(db, s("EXECUTE PROCEDURE SP_GEN_DOTACOES_ID"));
    platform::Query dotacao(db, s("SELECT FIRST 1 DOTREDUZIDO FROM DOTACOES WHERE DOTNUMEROPROJETO = :NUM AND "
                                  "DOTELEMENTO = :ELE AND DOTCODORGAO = :ORG AND DOTCODUNIDADE = :UND"));
    platform::Query fonte(db, s("SELECT FIRST 1 FONCOD, FONNOME FROM FONTERECURSO WHERE FONVINCULACAO = :GF AND "
                                "FONESPECIFICACAO = :EF"));
    platform::Query insere(db, s("INSERT INTO DOTACOESPORFONTE (DPFNUMEROPROJETO, DPFELEMENTO, DPFCODFONTE, DPFFONTE, "
                                 "DPFVALOR, DPFREDUZIDO, DPFNUMIDENT) VALUES (:NUM, :ELE, :FONTE, :NOME, :VALOR, :RED, "
                                 ":IDENT)"));
    x.run().importaArquivo(
        arquivo, ep, false,
        [&](RegistroImportacaoSim &r) {
            chave.exec();
            // Without inserirBanco the line ends here, with neither a by-source row nor an error
            // entered.
            if (!ctx.inserirBanco)
                return;
            // Six fields joined give the 17 characters of the project number: "04", "122", "0001",
            // "2", "001" and "0000" become "04122000120010000".
            const QString numero = r.texto(6) + r.texto(7) + r.texto(8) + r.texto(9) + r.texto(10) + r.texto(11);
            fonte.bind({{s("GF"), r.texto(15)}, {s("EF"), r.texto(16)}}).exec();
            // A source that is not found is entered as an error with its group and specification,
            // and only this line is dropped; the loop goes on with the next.
            if (!fonte.next()) {
                InsereErroSim(db, OcorrenciaErro, s("Dotações"), s("Dotações"), QString(), FonteNaoLocalizada,
                              r.texto(15) + u'-' + r.texto(16), numero, r.linhaArquivo());
                return;
            }
            const QString codigoFonte = fonte.text(s("FONCOD")), nomeFonte = fonte.text(s("FONNOME")).left(50);
            dotacao.bind({{s("NUM"), numero}, {s("ELE"), r.texto(12)}, {s("ORG"), r.texto(4)},
                          {s("UND"), r.texto(5).left(2)}})
                .exec();
            // A line without a matching appropriation is not dropped: its row is stored with
            // reduced number 0.
            const QVariant reduzido = dotacao.next() ? dotacao.value(0) : QVariant(0);
            // No catch surrounds this insert, so a refusal leaves the handler as an exception. The
            // ident joins type and project: "2" and "001" give "2001".
            insere
                .bind({{s("NUM"), numero},
                       {s("ELE"), r.texto(12)},
                       {s("FONTE"), codigoFonte},
                       {s("NOME"), nomeFonte},
                       {s("VALOR"), QVariant::fromValue(Currency::fromString(r.texto(14)))},
                       {s("RED"), reduzido},
                       {s("IDENT"), r.texto(9) + r.texto(10)}})
                .exec();
        },
        [&orgao](const platform::CsvFile &f, int i) {
            // A municipality code of three characters marks a line of data, which passes over a
            // heading. The organ is compared as text, so "2" does not match "02".
            return f.text(i, 2).size() == 3 && (orgao.isEmpty() || f.text(i, 4) == orgao);
        });
    // The errors decide only what the user sees. The commit below happens either way, so the lines
    // that went through are kept.
    const bool comErros =
        db.exists(s("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = :E"), {{s("E"), OcorrenciaErro}});
    x.confirma();
    if (comErros) {
        // The success message is withheld when there are errors, even if no report hook is set.
        if (ctx.abreRelatorio)
            ctx.abreRelatorio();
        return;
    }
    MensagemImportacaoSim(s("Fontes Importadas com Sucesso! "));
}

void SpeedButton3ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    const QString nome = s("201_PREVISAO_DA_RECEITA.SIG");
    const platform::CsvFile arquivo = arquivoApi(ctx, platform::mapFixedFilePath(s("C:\\") + nome), nome);
    // For a budget load the month gives way to "00": "032010" becomes "002010".
    const QString competencia = ctx.orcamento ? s("00") + ctx.competencia.mid(2, 4) : ctx.competencia;
    // The first field has no column name; the document type is added to the record below as a
    // fixed "201".
    TipoImportacaoSim re = TipoImportacaoSimDe(
        "RE", "201", s("Importando Receita  RE-201"), "3/66", QString(),
        {texto("", 3), texto("RE_CODIGO_MUNICIPIO", 3), inteiro("RE_EXERCICIO"), texto("RE_CODIGO_ORGAO", 2),
         texto("RE_CODIGO_UNIDADE", 2), texto("RE_CODIGO_RUBRICA", 15), texto("RE_DESCRICAO", 120),
         decimal("RE_PREVISAO"), texto("RE_GRUPO_FONTE", 1), texto("RE_ESPECIFICA_FONTE", 9)},
        false);
    re.comGoverno = false;
    re.textoVazio = true;
    const int exercicio = db.scalar(s("SELECT FIRST 1 ENTEXERCICIO FROM ENTIDADE")).toInt();
    // Each revenue created by this tool opens on 1 January of the exercise in ENTIDADE.
    const QDate abertura(exercicio, 1, 1);

    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    // The statements are set up once, before the loop, and bound again for each line.
    platform::Query chave(db, s("EXECUTE PROCEDURE SP_GEN_ORCAMENTORECEITA_ID"));
    platform::Query existeNatureza(db, s("SELECT FIRST 1 NATCOD FROM NATUREZARECEITA WHERE NATCOD = :COD"));
    platform::Query mesmoGrupo(db, s("SELECT FIRST 1 NATCOD FROM NATUREZARECEITA WHERE NATCOD STARTING WITH :GRUPO"));
    platform::Query natureza(db, s("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, "
                                   "NATUSO) VALUES (:COD, :NOME, 1, 7, '.', '.')"));
    platform::Query procuraReceita(db, s("SELECT FIRST 1 ORCCOD FROM ORCAMENTORECEITA WHERE ORCNATUREZARECEITA = :NAT"));
    platform::Query receita(db, s("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCPREVISAO, ORCTIPORECEITA, "
                                  "ORCNATUREZARECEITA, ORCNOME, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, ORCABREVIACAO, "
                                  "ORCDATABERTURA) VALUES (:COD, :PREV, 1, :NAT, :NOME, :ORG, :UND, :OU, :ABREV, "
                                  ":ABERTURA)"));
    platform::Query somaReceita(
        db, s("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = COALESCE(ORCPREVISAO, 0) + :PREV WHERE ORCCOD = :COD"));
    platform::Query fonte(db, s("SELECT FIRST 1 FONCOD, FONNOME FROM FONTERECURSO WHERE FONVINCULACAO = :GF AND "
                                "FONESPECIFICACAO = :EF"));
    platform::Query previsao(db, s("INSERT INTO PREVISAOFONTERECEITA (PRENATUREZARECEITA, PRETIPOORCAMENTO, "
                                   "PREFONTERECURSO, PREDESCFONTE, PREORGAO, PREUNIDADE, PREORGAUNIDADE, PREVALOR) "
                                   "VALUES (:NAT, 1, :FONTE, :NOME, :ORG, :UND, :OU, :VALOR)"));
    const QString tabela = s("Orç. Receita");
    int tomados = 0;
    // A line is taken when its second field, the municipality code, has three characters. It goes
    // to the SIM table first and then, with inserirBanco, to nature, revenue and forecast by
    // source. The nature comes before the other two because both name it.
    x.run().importaArquivo(
        arquivo, re, false,
        [&](RegistroImportacaoSim &r) {
            ++tomados;
            chave.exec();
            // Read before define cuts the field, since the last three characters are still needed:
            // "111201010100000" is stored as "111201010100" in the code column and "000" in
            // RE_CD_RUBRICA_COM.
            const QString rubrica = r.texto(6);
            r.define(6, rubrica.left(12));
            r.acrescenta(s("RE_CD_RUBRICA_COM"), rubrica.mid(12, 3));
            r.acrescenta(s("RE_TIPO_DOCUMENTO"), s("201"));
            r.acrescenta(s("RE_COMPETENCIA"), competencia);
            // The reason that insere may return is not looked at, so a line refused by the SIM
            // table still goes on to the budget tables.
            x.run().insere(r);
            if (!ctx.inserirBanco)
                return;
            const QString cod = rubrica.left(12), descricao = r.texto(7);
            const Currency valor = r.dinheiro(8);
            // With organ "AA" the line's own organ and unit are set aside and those of
            // unidadeArrecadadora used: "0201" gives organ "02" and unit "01".
            const bool centralizada = r.texto(4) == QLatin1String("AA");
            const QString orgao = centralizada ? ctx.unidadeArrecadadora.left(2) : r.texto(4);
            const QString unidade = centralizada ? ctx.unidadeArrecadadora.mid(2, 2) : r.texto(5).left(2);
            const auto erro = [&](const QString &texto, const QString &codigo) {
                InsereErroSim(db, OcorrenciaErro, tabela, tabela, QString(), texto, codigo, codigo, r.linhaArquivo());
            };
            existeNatureza.bind(s("COD"), cod).exec();
            if (!existeNatureza.next()) {
                // A missing nature is created only if another shares its first six characters; for
                // "111201010100" that is one starting with "111201". Otherwise it stays missing,
                // and the revenue's insert can then be refused by its foreign key, which is
                // entered as an error.
                mesmoGrupo.bind(s("GRUPO"), cod.left(6)).exec();
                if (mesmoGrupo.next()) {
                    try {
                        natureza.bind({{s("COD"), cod}, {s("NOME"), descricao.left(120)}}).exec();
                    } catch (const DatabaseError &) {
                        MensagemImportacaoSim(s("ok"));
                    }
                }
            }
            procuraReceita.bind(s("NAT"), cod).exec();
            // There is one revenue per nature, and further lines add to it: 100.00 followed by
            // 50.00 leaves 150.00. A revenue stored before this run is raised in the same way.
            if (procuraReceita.next()) {
                somaReceita.bind(s("PREV"), valor).bind(s("COD"), procuraReceita.value(0)).exec();
            } else {
                try {
                    receita
                        .bind({{s("COD"), tomados},
                               {s("PREV"), QVariant::fromValue(valor)},
                               {s("NAT"), cod},
                               {s("NOME"), descricao.left(120)},
                               {s("ORG"), orgao},
                               {s("UND"), unidade},
                               {s("OU"), orgao + unidade},
                               {s("ABREV"), descricao.left(30)},
                               {s("ABERTURA"), abertura}})
                        .exec();
                } catch (const DatabaseError &e) {
                    // Only the foreign key refusal is entered as an error here. After any refusal
                    // of the revenue the line still goes on to its source.
                    if (e.message().contains(QLatin1String("FOREIGN KEY")))
                        erro(s("Natureza da Receita não localizada na tabela de Natureza"), cod);
                }
            }
            const QString grupo = r.texto(9), especificacao = r.texto(10);
            fonte.bind({{s("GF"), grupo}, {s("EF"), especificacao}}).exec();
            // By now the revenue is already stored or raised; what this line lacks is only its
            // forecast by source.
            if (!fonte.next()) {
                erro(FonteNaoLocalizada, grupo + u'-' + especificacao);
                return;
            }
            try {
                previsao
                    .bind({{s("NAT"), cod},
                           {s("FONTE"), fonte.value(s("FONCOD"))},
                           {s("NOME"), fonte.value(s("FONNOME"))},
                           {s("ORG"), orgao},
                           {s("UND"), unidade},
                           {s("OU"), orgao + unidade},
                           {s("VALOR"), QVariant::fromValue(valor)}})
                    .exec();
            } catch (const DatabaseError &e) {
                // A repeated key is told in plain words and other refusals with the database's
                // text, while a foreign key refusal adds no error at this point.
                if (e.message().contains(QLatin1String("PRIMARY")))
                    erro(s("Registro já Existe no Banco"), cod);
                else if (!e.message().contains(QLatin1String("FOREIGN KEY")))
                    erro(e.message(), cod);
            }
        },
        [](const platform::CsvFile &f, int i) { return f.text(i, 2).size() == 3; });
    // The run is committed and closed with the same message whether or not errors were entered.
    x.confirma();
    MensagemImportacaoSim(s("FIM"));
}

void BitBtn4ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // A PA line after two identifiers of 17 characters.
    TipoImportacaoSim pa = TipoImportacaoSimDe(
        "PA", "203", s("Importando Despesa  PA-203"), "6/66", QString(),
        {texto("", 17), texto("", 17), texto("PA_TIPO_DOCUMENTO", 3), texto("PA_CODIGO_MUNICIPIO", 3),
         texto("PA_EXERCICIO", 6), texto("PA_CODIGO_ORGAO", 2), texto("PA_CODIGO_UNIDADE", 2),
         texto("PA_CODIGO_FUNCAO", 2), texto("PA_CODIGO_SUBFUNCAO", 3), texto("PA_CODIGO_PROGRAMA", 4),
         texto("PA_CODIGO_PA", 1), texto("PA_NUMERO_PA", 3), texto("PA_NUMERO_SUBPA", 4), texto("PA_CODIGO_TIPO_ORCAMENTO", 1),
         texto("PA_NOME_PA", 200), texto("PA_DESCRICAO_PA", 200), decimal("PA_VALOR")},
        false);
    pa.comGoverno = false;
    pa.textoVazio = true;
    // The positions read below count the two leading identifiers, so the organ is field 6 and the
    // name field 15. Of the identifiers only the first is used, as PRJNUMERO.
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    platform::Query temPrograma(db, s("SELECT FIRST 1 1 FROM PROGRAMAS WHERE PROCODIGO = :COD"));
    platform::Query nomePrograma(db, s("SELECT FIRST 1 PG_NOME FROM SIM_PG205 WHERE PG_CODIGO = :COD"));
    platform::Query programa(db, s("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO, "
                                   "PROTIPOOPRCAMENTO) VALUES (:COD, :NOME, :FUN, :SUB, :TIPO)"));
    platform::Query projeto(db, s("INSERT INTO PROJETOSATIVIDADES (PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, "
                                  "PRJPROGRAMA, PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJABREV, PRJTIPOORCAMENTO, "
                                  "PRJNUMERO, PRJORGAOUNIDADE, PRJNUMIDENT) VALUES (:ORG, :UND, :FUN, :SUB, :PROG, "
                                  ":TIPO, :COD, :SUBCOD, :NOME, :ABREV, :TORC, :NUM, :OU, :IDENT)"));
    // The subfunction's and the function's keys are told; other refusals passed over.
    const auto recusa = [](const QString &motivo, const RegistroImportacaoSim &r) {
        // The constraint's name inside the database's message tells which key failed and so which
        // field is shown, 9 or 8. The SIM insert and the project insert both report through here.
        if (motivo.contains(QLatin1String("FK_PROJETOSATIVIDADES_3")))
            MensagemImportacaoSim(s("Subfunção não cadastrada ") + r.texto(9));
        else if (motivo.contains(QLatin1String("FK_PROJETOSATIVIDADES_1")))
            MensagemImportacaoSim(s("Subfunção não cadastrada ") + r.texto(8));
    };
    // A line is taken when field 6, the organ, has two characters. It fills the SIM table and
    // then, with inserirBanco, the programme if it is missing and the project; the programme has
    // to come first because the project names it.
    x.run().importaArquivo(
        platform::CsvFile::read(QDir(ctx.pasta).filePath(s("PA.TXT"))), pa, false,
        [&](RegistroImportacaoSim &r) {
            // Taken before the field is cut to 120 characters; the project's name and abbreviation
            // below use its first 100 and first 20.
            const QString nome = r.texto(15);
            r.define(15, nome.left(120));
            r.define(16, r.texto(16).left(255));
            // The competence is fixed, whatever period ctx holds.
            r.acrescenta(s("PA_COMPETENCIA"), s("002013"));
            // A refusal by the SIM table does not end the line; the programme and the project are
            // still tried.
            if (const std::optional<QString> motivo = x.run().insere(r))
                recusa(*motivo, r);
            if (!ctx.inserirBanco)
                return;
            // "F" gives budget type "1" and any other value "2"; programme and project get the
            // same one.
            const QString tipoOrcamento = r.texto(14) == QLatin1String("F") ? s("1") : s("2");
            temPrograma.bind(s("COD"), r.texto(10)).exec();
            if (!temPrograma.next()) {
                // The line has no programme name, so it is looked up among the SIM programmes; one
                // that is not there either is created with a null name.
                nomePrograma.bind(s("COD"), r.texto(10)).exec();
                const QVariant nomeDoPrograma = nomePrograma.next() ? nomePrograma.value(0) : QVariant();
                // Its refusal ends the tool.
                programa
                    .bind({{s("COD"), r.texto(10)},
                           {s("NOME"), nomeDoPrograma},
                           {s("FUN"), r.texto(8)},
                           {s("SUB"), r.texto(9)},
                           {s("TIPO"), tipoOrcamento}})
                    .exec();
            }
            // A refused project does not stop the tool: recusa tells the keys it knows, and the
            // next line follows. The ident is type and number joined, so "2" and "001" give
            // "2001".
            try {
                projeto
                    .bind({{s("ORG"), r.texto(6)},
                           {s("UND"), r.texto(7)},
                           {s("FUN"), r.texto(8)},
                           {s("SUB"), r.texto(9)},
                           {s("PROG"), r.texto(10)},
                           {s("TIPO"), r.texto(11).toInt()},
                           {s("COD"), r.texto(12)},
                           {s("SUBCOD"), r.texto(13)},
                           {s("NOME"), nome.left(100)},
                           {s("ABREV"), nome.left(20)},
                           {s("TORC"), tipoOrcamento},
                           {s("NUM"), r.texto(1)},
                           {s("OU"), r.texto(6) + r.texto(7)},
                           {s("IDENT"), r.texto(11) + r.texto(12)}})
                    .exec();
            } catch (const DatabaseError &e) {
                recusa(e.message(), r);
            }
        },
        [](const platform::CsvFile &f, int i) { return f.text(i, 6).size() == 2; });
    // No closing message follows; during the run the user sees only what recusa tells.
    x.confirma();
}
