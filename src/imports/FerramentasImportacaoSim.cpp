#include "FerramentasImportacaoSim.h"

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
    return QString::fromUtf8(texto);
}

// The import frame's context of a tool.
ContextoImportacaoSim contextoDe(const ContextoHistoricoSim &ctx, const QString &competencia)
{
    ContextoImportacaoSim c;
    c.competencia = competencia;
    c.pastaOrigem = ctx.pasta;
    c.mostraArquivo = ctx.mostraArquivo;
    c.progressoArquivo = ctx.progressoArquivo;
    c.progressoGeral = ctx.progressoGeral;
    c.processaEventos = ctx.processaEventos;
    return c;
}

// A tool's run of the frame: its transaction started, committed by confirma().
class ExecucaoFerramenta {
public:
    ExecucaoFerramenta(ContextoHistoricoSim &ctx, platform::Database &db, const QString &competencia)
        : m_importacao(contextoDe(ctx, competencia)), m_run(m_importacao, db, QString(), 1)
    {
        m_run.inicia();
    }
    ImportacaoSim &run() { return m_run; }
    void confirma() { m_run.confirma(); }

private:
    ContextoImportacaoSim m_importacao;
    ImportacaoSim m_run;
};

// The kind of the monthly import with this prefix, as a tool stores it: no
// governo, the given send type, the tool's labels.
TipoHistoricoSim tipoDaFerramenta(std::vector<TipoHistoricoSim> tipos, const char *prefixo, const QString &titulo,
                                  const char *passo, const QString &tpEnvio = {})
{
    for (TipoHistoricoSim &t : tipos)
        if (t.tipo.prefixo == QLatin1String(prefixo)) {
            TipoHistoricoSim r = std::move(t);
            r.tipo.comGoverno = false;
            r.tipo.tpEnvio = tpEnvio;
            r.tipo.titulo = titulo;
            r.tipo.passo = s(passo);
            return r;
        }
    throw VarneoError(s("Tipo de arquivo desconhecido: ") + s(prefixo));
}

QString nomeArquivo(const ContextoHistoricoSim &ctx, const TipoImportacaoSim &t)
{
    return t.prefixo + ctx.competencia.mid(2, 4) + ctx.competencia.left(2) + u'.' + t.extensao;
}

// The file of the chosen folder by its name in any case (a missing one reads empty).
platform::CsvFile arquivoDaPasta(const ContextoHistoricoSim &ctx, const QString &nome, QChar separador = u',')
{
    const QString caminho = LocalizaArquivoSim(ctx.pasta, nome);
    return platform::CsvFile::read(caminho.isEmpty() ? QDir(ctx.pasta).filePath(nome) : caminho, true, separador);
}

enum class Recusa { Para, Ignora };

// One file into its kind's table: each taken line stored, a refused one
// ending the tool with the database's message or passed over.
int importa(ImportacaoSim &run, const platform::CsvFile &arquivo, const TipoHistoricoSim &t, Recusa recusa,
            const ImportacaoSim::Tomado &tomado = {})
{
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
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    for (TipoHistoricoSim *t : {&ge, &od}) {
        t->bloco = s("A");
        t->ordem = s("2");
        t->colunaSomatorio.clear();
        t->totais.clear();
        const int linhas = importa(x.run(), arquivoDaPasta(ctx, nomeArquivo(ctx, t->tipo)), *t, Recusa::Para);
        if (linhas > 0)
            RegistraTipoHistoricoSim(db, ctx.competencia, *t, linhas);
    }
    x.confirma();
}

void BitBtn2ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    // The older procurement line: 16 fields.
    TipoHistoricoSim li;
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
    if (linhas > 0)
        RegistraTipoHistoricoSim(db, ctx.competencia, li, linhas);
    x.confirma();
}

void BitBtn3ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    std::vector<TipoHistoricoSim> creditos = TiposCreditoFolhaPatrimonioHistoricoSim(db, ctx.competencia);
    TipoHistoricoSim ca =
        tipoDaFerramenta(creditos, "CA", s("Abertura de Creditos Adicionais CA-701"), "40/66");
    TipoHistoricoSim fa =
        tipoDaFerramenta(creditos, "FA", s("Fontes para Abertura de Creditos Adicionais FA-702"), "41/66");
    fa.tipo.nome = s("FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO");
    fa.bloco = s("B");
    fa.ordem = s("25");
    fa.colunaSomatorio = s("FA_VALOR_ANULACAO");
    fa.totais.clear();
    ExecucaoFerramenta x(ctx, db, ctx.competencia);
    for (TipoHistoricoSim *t : {&ca, &fa}) {
        t->registroPor = RegistroHistoricoSim::Arquivo;
        const int linhas = importa(x.run(), arquivoDaPasta(ctx, nomeArquivo(ctx, t->tipo)), *t, Recusa::Para);
        if (linhas > 0)
            RegistraTipoHistoricoSim(db, ctx.competencia, *t, linhas);
    }
    x.confirma();
}

void BitBtn5ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    platform::inTransaction(db, [&] { AbreOrcamentoNoAnoSim(db, ctx.competencia.mid(2, 4).toInt()); });
}

void BitBtn6ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    platform::inTransaction(db, [&] {
        platform::Query dotacoes(db, s("SELECT * FROM DOTACOES WHERE DOTVALOR > 0"));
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
            try {
                insere.exec();
            } catch (const DatabaseError &e) {
                // Other refusals are passed over.
                if (e.message().contains(QLatin1String("FOREIGN KEY")) || e.message().contains(QLatin1String("PRIMARY")))
                    MensagemImportacaoSim(dotacoes.text(s("DOTNUMIDENT")) + u'-' + dotacoes.text(s("DOTELEMENTO")));
            }
            if (ctx.processaEventos)
                ctx.processaEventos();
        }
    });
}

void BitBtn7ClickSim(ContextoHistoricoSim &, platform::Database &db)
{
    platform::inTransaction(db, [&] {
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

void SpeedButton5ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    importaFixo(ctx, db,
                tipoDaFerramenta(TiposDocumentosHistoricoSim(db, ctx.competencia), "NE", s("Empenhos NE-601"),
                                 "27/66"),
                s("C:\\SIM2019\\AAAA\\NE.DCD"), true);
}

void SpeedButton6ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    TipoHistoricoSim tr = tipoDaFerramenta(TiposReceitaLicitacaoHistoricoSim(db, ctx.competencia), "TR",
                                           s("Talões da Receita Orçamentária TR-401"), "15/66", s("M"));
    tr.toma = [](const platform::CsvFile &, int) { return true; };
    importaFixo(ctx, db, tr, s("C:\\SIM2019\\AAAA\\TR.DCR"), true);
}

void SpeedButton7ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    importaFixo(ctx, db,
                tipoDaFerramenta(TiposDocumentosHistoricoSim(db, ctx.competencia), "AE",
                                 s("Notas de Anulação de Empenhos AE-606"), "34/66"),
                s("C:\\SIM2019\\AAAA\\AE.DCD"), false);
}

void SpeedButton8ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    importaFixo(ctx, db,
                tipoDaFerramenta(TiposOrcamentoHistoricoSim(db, ctx.competencia, false, ctx.unidade), "BB",
                                 s("Importando Balancete Bancário BB-306"), "8/66", s("M")),
                s("C:\\SIM FOLHA\\BB") + ctx.competencia.mid(2, 4) + ctx.competencia.left(2) + s(".BAL"), true);
}

void Button3ClickSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    importaFixo(ctx, db,
                tipoDaFerramenta(TiposCreditoFolhaPatrimonioHistoricoSim(db, ctx.competencia), "OS",
                                 s("Obras e Serviços de Engenharia OS-901"), "46/66"),
                s("C:\\SIM 2019\\AAAA\\OS.OSE"), false);
}
