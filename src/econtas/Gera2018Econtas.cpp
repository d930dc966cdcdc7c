#include "Gera2018Econtas.h"

#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/ResponsaveisEcontas.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/core/SimRotinas.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

using platform::Database;

const QString TextoErro = QStringLiteral("Erro");

void informa(const QString &texto)
{
    platform::prompt().message(QStringLiteral("Informação"), texto, platform::PromptIcon::Information);
}

[[noreturn]] void paraComMensagem(const QString &texto)
{
    informa(texto);
    platform::silentAbort();
}

// The unit condition of the checks: a budget unit given by its organ and unit
// expressions linked to the run's managing unit.
QString ligadaAUnidade(const QString &orgaoUnidade)
{
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO || G.UOGUNIDADE = %1 "
                          "AND G.UOGUNIDADEGESTORA = :UG)")
        .arg(orgaoUnidade);
}

QDate dataDoTexto(const QString &texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

QString ddmmaaaa(const QString &texto) { return texto.mid(0, 2) + texto.mid(3, 2) + texto.mid(6, 4); }

bool mes(const QString &p) { return p < QLatin1String("401"); }
bool acimaDe400(const QString &p) { return p > QLatin1String("400"); }

class Gera2018 {
public:
    Gera2018(ContextoEcontas &ctx, Database &db) : m_ctx(ctx), m_db(db), m_exercicio(ctx.controles.exercicio) {}

    void executa()
    {
        ControlesEcontas &c = m_ctx.controles;
        // 1.
        if (c.codigoMunicipio.size() < 6) {
            c.focoMunicipio = true;
            paraComMensagem(QStringLiteral("Código do Município inválido"));
        }
        // 2.-3.
        m_ctx.CompetenciaEncerrada = 1;
        if (m_exercicio > 2021) {
            if (c.periodoMensal.startsWith(QLatin1Char('1')) && !competenciaFechada()) {
                m_ctx.CompetenciaEncerrada = 0;
                if (!platform::prompt().question(QStringLiteral("Confirmação"),
                                                 QStringLiteral("Competência não encerrada. Não será gerado o TXT. Gera "
                                                                "apenas para vericação de erros?"),
                                                 true, platform::PromptIcon::Question))
                    platform::silentAbort();
            }
            for (const auto &[sql, valor] :
                 std::initializer_list<std::pair<const char *, const char *>>{
                     {"update CONTA set CONPCASP=:pConta where CONTIPO=1", "111110100"},
                     {"update CONTA set CONPCASP=:pConta where CONTIPO=2 and CONSUBTIPO<>2", "111110200"},
                     {"update CONTA set CONPCASP=:pConta where CONTIPO=2 and CONSUBTIPO=2", "111115000"}})
                m_db.exec(QString::fromLatin1(sql), {{QStringLiteral("pConta"), QString::fromLatin1(valor)}});
            m_db.exec(QStringLiteral("update NBCASP_PCASP set ESCRITURACAO=:pEsc where CODIGO STARTING WITH :pConta"),
                      {{QStringLiteral("pEsc"), QStringLiteral("S")}, {QStringLiteral("pConta"), QStringLiteral("111115000")}});
        }
        // 4. The earlier file of the run's name goes, also when the run stops later.
        m_periodo = m_ctx.codigoPeriodo();
        QFile::remove(ArquivoPeriodoEcontas(m_ctx));
        // 5.
        if (!m_db.exists(QStringLiteral("SELECT * FROM ECONTAS_EVENTOS")))
            paraComMensagem(QStringLiteral("tabela de eventos se encontra vazia! Proceder atualizão das tabelas"));
        if (!m_db.exists(QStringLiteral("SELECT * FROM  ECONTAS_EVENTOS_CONTAS")))
            paraComMensagem(QStringLiteral("tabela de evento/contas se encontra vazia! Proceder atualizão das tabelas"));
        // 6.-7.
        LimpaErrosEcontas(m_db);
        m_ctx.ContadorSequencial = 0;
        if (m_exercicio > 2019)
            m_db.exec(QStringLiteral("update NBCASP_PCASP SET ESCRITURACAO=:pEscritura where CODIGO STARTING WITH :pConta"),
                      {{QStringLiteral("pEscritura"), QStringLiteral("S")}, {QStringLiteral("pConta"), QStringLiteral("62211000")}});
        // 8.
        c.progressoEtapa = 0;
        m_ctx.RegistroAtual = 1;
        m_ctx.PastaArquivo = PastaSaidaEcontas(c.pasta);
        for (const VerificacaoEcontas &v : VerificacoesRegistroGera2018())
            verifica(v);
        corrigeDocumentosCredores();
        verifica(VerificacaoCredoresGera2018());
        // 9.
        testeErros();
        // 10.
        if (!QDir().mkpath(m_ctx.PastaArquivo))
            throw FileError(QStringLiteral("Não foi possível criar a pasta %1").arg(m_ctx.PastaArquivo));
        // 11.
        alteraTabelas();
        // 12.-13.
        m_ctx.DataInicial = dataDoTexto(c.dataInicio);
        m_ctx.DataFinal = dataDoTexto(c.dataFim);
        m_ctx.LinhasArquivo.clear();
        for (const char *sql : {"DELETE FROM reg999 ", "DELETE FROM reg020", "DELETE FROM reg010", "DELETE FROM REG000"})
            m_db.exec(QString::fromLatin1(sql));
        LimpaErrosEcontas(m_db);
        // 14.-15.
        limpaPeriodo();
        m_ctx.ContadorSequencial = 0;
        // 16.
        m_db.exec(QStringLiteral("UPDATE NATUREZARECEITA SET NATCOD_TCMPA = UDF_COPY(NATCOD,1,10) "
                                 "WHERE NATCOD_TCMPA  IS NULL OR NATCOD_TCMPA=:PBRACO"),
                  {{QStringLiteral("PBRACO"), QString(QLatin1String(""))}});
        m_db.exec(QStringLiteral("update NBCASP_PCASP set HPDESPESA=:pHP where (HPDESPESA=:PBRACO) or (HPDESPESA is null)"),
                  {{QStringLiteral("pHP"), QStringLiteral("29018")}, {QStringLiteral("PBRACO"), QString(QLatin1String(""))}});
        m_db.exec(QStringLiteral("update NBCASP_PCASP set HPRECEITA=:pHP where (HPRECEITA=:PBRACO) or (HPRECEITA is null)"),
                  {{QStringLiteral("pHP"), QStringLiteral("28518")}, {QStringLiteral("PBRACO"), QString(QLatin1String(""))}});
        // 17.
        for (const VerificacaoEcontas &v : VerificacoesOrcamentoGera2018())
            verifica(v);
        // 18.
        if (m_periodo == QLatin1String("999"))
            return balancoAnual();
        if (m_periodo == QLatin1String("901")) {
            ExecutaRotinaEcontas(QStringLiteral("GeraArquivoLoa"), m_ctx, m_db);
            return;
        }
        ramoNormal();
    }

private:
    bool competenciaFechada()
    {
        return m_db.exists(QStringLiteral("SELECT * FROM FERIADO where FERDATAFINAL = :PARAM1 AND FERTIPO = :PARAM2 AND "
                                          "FERSITUACAO=:pSituac AND FERORIGEM=:pOrig"),
                           {{QStringLiteral("PARAM1"), dataDoTexto(m_ctx.controles.dataFim)},
                            {QStringLiteral("PARAM2"), 99},
                            {QStringLiteral("pSituac"), QStringLiteral("2")},
                            {QStringLiteral("pOrig"), QStringLiteral("2")}});
    }

    void testeErros()
    {
        if (m_ctx.processaEventos)
            m_ctx.processaEventos();
        if (ExistemErrosEcontas(m_db)) {
            ExibeRelatorioErros(m_ctx);
            platform::silentAbort();
        }
    }

    void verifica(const VerificacaoEcontas &v)
    {
        QString sql = v.sql;
        if (!v.filtroUnidade.isEmpty() && !(v.semUnidadeNoBalanco && m_periodo == QLatin1String("999")))
            sql += v.filtroUnidade;
        platform::Params p;
        if (sql.contains(QLatin1String(":UG")))
            p.push_back({QStringLiteral("UG"), m_ctx.CodigoUG});
        if (sql.contains(QLatin1String(":DTF")))
            p.push_back({QStringLiteral("DTF"), dataDoTexto(m_ctx.controles.dataFim)});
        if (sql.contains(QLatin1String(":MENSAL")))
            p.push_back({QStringLiteral("MENSAL"), m_ctx.controles.periodoMensal.left(3)});
        platform::Query q = m_db.query(sql);
        q.bind(p).exec();
        if (v.totalProgresso > 0) {
            m_ctx.controles.progressoEtapa = 0;
            m_ctx.RegistroAtual = 1;
        }
        const bool tabelaDaLinha = q.indexOf(QStringLiteral("TABELA")) >= 0;
        while (q.next()) {
            GravaErroSimEcontas(m_db, m_ctx, TextoErro,
                                tabelaDaLinha ? q.text(QStringLiteral("TABELA")).trimmed() : v.tabela, v.relacao,
                                v.campo, v.erro, q.text(QStringLiteral("O1")).trimmed(),
                                q.text(QStringLiteral("O2")).trimmed(), 0);
            if (v.totalProgresso > 0) {
                m_ctx.controles.progressoEtapa = std::min(100, m_ctx.RegistroAtual * 100 / v.totalProgresso);
                ++m_ctx.RegistroAtual;
            }
        }
    }

    // A commitment whose creditor's document is missing or has at most ten
    // digits takes its person's CPF (type 2) or CNPJ.
    void corrigeDocumentosCredores()
    {
        platform::Query q = m_db.query(QStringLiteral("SELECT EMPCOD, EMPDOCPESSOA FROM EMPENHO"));
        q.exec();
        std::vector<qint64> corrigir;
        while (q.next())
            if (SoNumeros(q.text(QStringLiteral("EMPDOCPESSOA"))).size() <= 10)
                corrigir.push_back(q.integer(QStringLiteral("EMPCOD")));
        platform::inTransaction(m_db, [&] {
            platform::Query u = m_db.query(QStringLiteral(
                "UPDATE  EMPENHO  SET EMPDOCPESSOA = COALESCE((SELECT CASE WHEN P.PESTIPO = 2 THEN P.PESCPF ELSE "
                "P.PESCNPJ END FROM PESSOA P WHERE P.PESCOD = EMPENHO.EMPPESSOA), '') WHERE EMPCOD = :PARAM1 "));
            for (qint64 codigo : corrigir)
                u.bind(QStringLiteral("PARAM1"), codigo).exec();
        });
    }

    // The staging tables' columns as this layout writes them; the header's
    // municipality and filler are made again only when their width differs.
    void alteraTabelas()
    {
        m_db.execSchema(QStringLiteral("ALTER TABLE REG000 ADD COD_ESTA_DECLARACAO CHAR(20)"));
        m_db.execSchema(QStringLiteral("ALTER TABLE REG100 DROP CONSTRAINT PK_REG100"));
        m_db.execSchema(QStringLiteral("ALTER TABLE REG100 ADD REG090 VARCHAR(8)"));
        m_db.execSchema(QStringLiteral("ALTER TABLE REG000 ADD CNPJ CHAR(14)"));
        m_db.execSchema(QStringLiteral("ALTER TABLE REG100 ADD CLASS_REC_DESP CHAR(10)"));
        m_db.execSchema(QStringLiteral("ALTER TABLE REG999 ADD BRANCO2 CHAR(174)"));
        const auto largura = [&](const char *coluna) {
            return m_db
                .scalar(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                       "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'REG000' AND "
                                       "R.RDB$FIELD_NAME = :COLUNA"),
                        {{QStringLiteral("COLUNA"), QString::fromLatin1(coluna)}})
                .toInt();
        };
        if (largura("CODIGO_MUNICIPIO") != 6) {
            m_db.execSchema(QStringLiteral("ALTER TABLE REG000 DROP CODIGO_MUNICIPIO"));
            m_db.execSchema(QStringLiteral(" ALTER TABLE REG000 ADD CODIGO_MUNICIPIO CHAR(6)"));
        }
        if (largura("BRANCO3") != 1033) {
            m_db.execSchema(QStringLiteral("ALTER TABLE REG000 DROP BRANCO3"));
            m_db.execSchema(QStringLiteral(" ALTER TABLE REG000 ADD BRANCO3 CHAR(1033)"));
        }
        m_db.execSchema(QStringLiteral(" ALTER TABLE REG100 ADD COD_LICITACAO CHAR(48)"));
    }

    // 14. The period's rows of the unit (all units when consolidated), after
    // the chain of months is checked.
    void limpaPeriodo()
    {
        const bool consolidada = m_ctx.controles.consolidada;
        const auto exigeMes112 = [&] {
            if (!m_db.exists(QStringLiteral("SELECT * FROM reg100 where reg000=:pCompet"),
                             {{QStringLiteral("pCompet"), QStringLiteral("112")}}))
                paraComMensagem(QStringLiteral("Não gerada a competência - 112. Os saldos para esta competência estão "
                                               "comprometidos. Geração Cancelada!!"));
        };
        const auto apaga = [&](const QString &tabela, bool todas) {
            QString sql = QStringLiteral("DELETE FROM %1 WHERE REG000 = :P").arg(tabela);
            platform::Params p{{QStringLiteral("P"), m_periodo}};
            if (!todas) {
                sql += QStringLiteral(" AND UG = :UG");
                p.push_back({QStringLiteral("UG"), m_ctx.CodigoUG});
            }
            m_db.exec(sql, p);
        };
        if (m_exercicio < 2020) {
            if (consolidada)
                m_db.exec(QStringLiteral("DELETE FROM REG100"));
            else
                m_db.exec(QStringLiteral("DELETE FROM REG100 WHERE UG = :UG"), {{QStringLiteral("UG"), m_ctx.CodigoUG}});
            return;
        }
        if (m_exercicio == 2020) {
            if (m_periodo == QLatin1String("113"))
                exigeMes112();
            apaga(QStringLiteral("REG100"), consolidada);
            apaga(QStringLiteral("REG080"), false);
            return;
        }
        if (m_periodo >= QLatin1String("102") && m_periodo <= QLatin1String("112")) {
            const QString anterior = QString::number(m_periodo.toInt() - 1);
            if (!m_db.exists(QStringLiteral("SELECT * FROM reg080 where reg000=:pCompet and UG=:pUg"),
                             {{QStringLiteral("pCompet"), anterior}, {QStringLiteral("pUg"), m_ctx.CodigoUG}}))
                paraComMensagem(QStringLiteral("UG-%1 Não gerado Saldos da competência - %2. Os saldos inicias para esta "
                                               "competência estão comprometidos. Geração Cancelada!!")
                                    .arg(m_ctx.CodigoUG)
                                    .arg(anterior));
        }
        if (m_periodo == QLatin1String("113"))
            exigeMes112();
        apaga(QStringLiteral("REG100"), consolidada);
        apaga(QStringLiteral("REG080"), consolidada);
    }

    void cabecalho()
    {
        const ControlesEcontas &c = m_ctx.controles;
        QString tipo = c.periodoQuadrimestre.left(3);
        if (c.retificadora)
            tipo = QStringLiteral("998");
        if (m_exercicio >= 2020)
            tipo = c.periodoMensal.left(3);
        m_db.exec(QStringLiteral(
                      "INSERT INTO REG000 (TIPOREGISTRO, SEQUENCIAL, EXERCICIO, ESFERA_PODER, VERSAO_LAYOUT, "
                      "TIPO_DECLARACAO, DATA_GERACAO, COD_ULTIMA_DECLARACAO, FINAL, BRANCO1, BRANCO2, USO_ORGAO, BRANCO3, "
                      "CODIGO_MUNICIPIO, COD_ESTA_DECLARACAO, CNPJ) VALUES ('000', :SEQUENCIAL, :EXERCICIO, :ESFERA, "
                      ":VERSAO, :TIPO, :DATA, '', '*', ' ', ' ', ' ', ' ', :MUNICIPIO, '', :CNPJ)"),
                  {{QStringLiteral("SEQUENCIAL"),
                    CompletaComZeros(QStringLiteral("0000000000"), QString::number(m_ctx.ContadorSequencial))},
                   {QStringLiteral("EXERCICIO"), QString::number(m_exercicio)},
                   {QStringLiteral("ESFERA"), m_ctx.EsferaPoder},
                   {QStringLiteral("VERSAO"), QStringLiteral("BAL") + QString::number(m_exercicio) + QStringLiteral("00")},
                   {QStringLiteral("TIPO"), tipo},
                   {QStringLiteral("DATA"), ddmmaaaa(c.dataGeracao)},
                   {QStringLiteral("MUNICIPIO"), c.codigoMunicipio},
                   {QStringLiteral("CNPJ"), m_ctx.CnpjDeclarante}});
        m_ctx.atualizaTela();
        m_ctx.LinhasArquivo.clear();
        platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG000 WHERE TIPO_DECLARACAO= :PARAM1"));
        q.bind(QStringLiteral("PARAM1"), tipo).exec();
        while (q.next())
            m_ctx.LinhasArquivo << MontaLinha000(RegistroEcontas::daConsulta(q));
    }

    void corrige(const QStringList &correcoes)
    {
        for (const QString &sql : correcoes)
            m_db.exec(sql);
    }

    void debitosCreditos()
    {
        m_ctx.controles.etapa = QStringLiteral("100 Gerando Saldos Iniciais contra partida saldo fianceiro");
        m_ctx.atualizaTela();
        const auto soma = [&](const char *operacao) {
            QString sql = QStringLiteral("SELECT SUM (VELOTESTE) AS VALOR from REG100 WHERE OPERACAO_CONTABIL= :param1 "
                                         "and REG000= :pREG0");
            platform::Params p{{QStringLiteral("param1"), QString::fromLatin1(operacao)}, {QStringLiteral("pREG0"), m_periodo}};
            if (!m_ctx.controles.consolidada) {
                sql += QStringLiteral(" and UG = :param3");
                p.push_back({QStringLiteral("param3"), m_ctx.CodigoUG});
            }
            return Currency::fromVariant(m_db.scalar(sql, p));
        };
        const Currency debitos = soma("D");
        const Currency creditos = soma("C");
        const Currency diferenca = debitos > creditos ? debitos - creditos : creditos - debitos;
        m_ctx.ValorTexto = diferenca.formatBr();
        m_ctx.TotalRegistros = 100;
        ++m_ctx.ContadorSequencial;
        if (debitos != creditos) {
            informa(QStringLiteral("O registro 100 apresenta uma diferença entre os Débitos e os Créditos de:") +
                    m_ctx.ValorTexto + QStringLiteral(". Verifique os lançamentos Financeiros."));
            if (m_ctx.processaEventos)
                m_ctx.processaEventos();
        }
    }

    void ramoNormal()
    {
        ControlesEcontas &c = m_ctx.controles;
        // 19.-20.
        m_ctx.TotalRegistros = 1;
        m_ctx.RegistroAtual = 1;
        m_ctx.ContadorSequencial = 1;
        c.etapa = QStringLiteral("Registro Tipo 000:");
        c.unidades = QStringLiteral("1 de 5:");
        c.progressoEtapa = 100;
        cabecalho();
        // 21.
        ResponsaveisEcontas(m_ctx, m_db, VarianteResponsaveisEcontas::Periodo);
        // 22.-24.
        c.etapa = QStringLiteral("Registro Tipo 100:");
        m_ctx.atualizaTela();
        if (m_periodo == QLatin1String("113")) {
            c.situacao = QStringLiteral("Gerando Slados Finais - 113");
            ExecutaRotinaEcontas(QStringLiteral("SalF21"), m_ctx, m_db);
        } else {
            for (const PassoOrdemEcontas &passo : OrdemConstrutoresGera2018())
                if (passo.condicao(m_exercicio, m_periodo))
                    ExecutaRotinaEcontas(passo.botao, m_ctx, m_db);
            // 25.
            verifica(VerificacaoEscrituracaoGera2018());
            testeErros();
            // 26.-29.
            debitosCreditos();
            c.etapa = QStringLiteral("gera r100 Final");
            m_ctx.atualizaTela();
            corrige(CorrecoesAntesSaldosGera2018());
            for (const PassoOrdemEcontas &passo : OrdemSaldosGera2018())
                if (passo.condicao(m_exercicio, m_periodo))
                    ExecutaRotinaEcontas(passo.botao, m_ctx, m_db);
            corrige(CorrecoesAposSaldosGera2018());
        }
        // 30.-32. The writer (a check run ends there with its message).
        GravaArquivoEcontas(m_ctx, m_db);
    }

    void balancoAnual()
    {
        const QString mensal = m_ctx.controles.periodoMensal.left(3);
        m_db.exec(QStringLiteral("DELETE FROM reg000 where TIPO_DECLARACAO = :PARAM1"), {{QStringLiteral("PARAM1"), mensal}});
        for (const char *tabela : {"REG010", "REG020", "REG999", "REG100"})
            m_db.exec(QStringLiteral("DELETE FROM %1 WHERE REG000 = :PARAM1").arg(QLatin1String(tabela)),
                      {{QStringLiteral("PARAM1"), mensal}});
        m_ctx.controles.nomeUnidade = QStringLiteral(" Balanço Geral ") + m_ctx.CidadeEntidade;
        ExecutaRotinaEcontas(m_exercicio < 2020 ? QStringLiteral("NBBalanco") : QStringLiteral("Bal2020"), m_ctx, m_db);
        m_ctx.controles.cronometroAtivo = false;
        informa(QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + m_ctx.controles.pasta);
        m_ctx.controles.emExecucao = false;
        platform::silentAbort();
    }

    ContextoEcontas &m_ctx;
    Database &m_db;
    const int m_exercicio;
    QString m_periodo;
};

VerificacaoEcontas verificacao(const char *sql, const char *tabela, const char *relacao, const char *campo,
                               const char *erro, const QString &filtro = QString(), bool semUnidadeNoBalanco = false,
                               int total = 0)
{
    return {QString::fromUtf8(sql),  QString::fromUtf8(tabela), QString::fromUtf8(relacao), QString::fromUtf8(campo),
            QString::fromUtf8(erro), filtro,                    semUnidadeNoBalanco,        total};
}

}

const std::vector<VerificacaoEcontas> &VerificacoesRegistroGera2018()
{
    static const std::vector<VerificacaoEcontas> v = {
        verificacao("SELECT UNDUNIFICADO AS O1, '' AS O2 FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAOTCMPA IS NULL",
                    "Unidades Orçamentárias", "Unidades Orçamentárias", "Unidades Orçamentárias",
                    "Orgao TCM não informado"),
        verificacao("SELECT DISTINCT S.CONTA AS O1, S.CONTA AS O2 FROM NBCASP_PCASP_SALDOS S JOIN NBCASP_PCASP P ON "
                    "P.CODIGO = S.CONTA WHERE (P.CODIGOTCMPA IS NULL OR P.CODIGOTCMPA = '')",
                    "Saldo Inicial", "PCASP", "Vinculação TCMPA",
                    "Contas com saldo de balanço sem vinculação à conta TCMPA", ligadaAUnidade(QStringLiteral("S.ORGAO || S.UNIDADE")),
                    true),
        verificacao("SELECT DISTINCT C.CENCOD AS O1, C.CENCOD AS O2, C.CENCODHP FROM CENTROCUSTO C JOIN EMPENHO E ON "
                    "E.EMPCENTROCUSTO = C.CENCOD WHERE (C.CENCODHP IS NULL OR C.CENCODHP <= 0)",
                    "Centro de Custos", "Histórico Padrão", "Centro de Custos",
                    "Centro de Custos não vinculado ao Histórico Padrão",
                    ligadaAUnidade(QStringLiteral("E.EMPORGAO || E.EMPUNIDADE"))),
        verificacao("SELECT L.LIQCOD AS O1, '' AS O2 FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
                    "WHERE L.LIQDATA <= :DTF AND NOT EXISTS (SELECT 1 FROM LIQUIDACAOSUBELEMENTO S "
                    "WHERE S.LISLIQUIDACAO = L.LIQCOD)",
                    "Liquidações", "Sub-Elementos", "", "Liquidação Sem Sub-Elemento Vinculado",
                    ligadaAUnidade(QStringLiteral("E.EMPORGAO || E.EMPUNIDADE"))),
        verificacao("SELECT DISTINCT C.CEOCOD AS O1, '' AS O2, C.CEOPCASP, C.CEOCONTAPLANOECONTAS FROM CONTAS_EXTRAORC C "
                    "WHERE (C.CEOPCASP IS NULL OR C.CEOPCASP = '') AND EXISTS (SELECT 1 FROM MOVIMENTO_EXTRA M "
                    "WHERE M.MOECONTAEXTRA = C.CEOCODIGOSEQ)",
                    "Conta Extra", "PCASP", "PCASP", "Conta Não Vinculada ao PCASP"),
        verificacao("SELECT DISTINCT C.CEOCONTAPLANOECONTAS AS O1, C.CEOCOD AS O2, C.CEOPCASP FROM CONTAS_EXTRAORC C "
                    "WHERE NOT EXISTS (SELECT 1 FROM NBCASP_PCASP P WHERE P.CODIGO = C.CEOPCASP) AND EXISTS "
                    "(SELECT 1 FROM MOVIMENTO_EXTRA M WHERE M.MOECONTAEXTRA = C.CEOCODIGOSEQ)",
                    "Conta Extra", "PCASP", "Conta PCASP", "Conta Inexistente"),
    };
    return v;
}

const VerificacaoEcontas &VerificacaoCredoresGera2018()
{
    static const VerificacaoEcontas v = verificacao(
        "SELECT DISTINCT EMPPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA, EMPPESSOA || ' - ' || COALESCE(EMPNOMEPESSOA, '') AS O1, "
        "'' AS O2 FROM EMPENHO WHERE EMPDOCPESSOA IS NULL OR EMPDOCPESSOA = ''",
        "Pessoa", "Pessoa", "Ducumento", "Documento Inválido");
    return v;
}

const std::vector<VerificacaoEcontas> &VerificacoesOrcamentoGera2018()
{
    static const std::vector<VerificacaoEcontas> v = {
        verificacao("SELECT D.DOTELEMENTO AS O1, '' AS O2 FROM DOTACOES D LEFT JOIN NATUREZADESPESA N ON "
                    "N.NATCOD = D.DOTELEMENTO WHERE N.NATCOD IS NULL OR N.NATCOD_TCMPA IS NULL OR N.NATCOD_TCMPA = '' "
                    "ORDER BY D.DOTREDUZIDO",
                    "natureza da Despesa", "PCASP", "Conta Plano", "Conta Não Vinculada ao PCASP", QString(), false, 707),
        verificacao("SELECT DISTINCT R.REOCLASSIFICACAO || '-' || R.REOORGAO || '-' || R.REOUNIDADE AS O1, "
                    "R.REOCLASSIFICACAO || '-' || R.REOORGAO || '-' || R.REOUNIDADE AS O2 FROM RECEITA_ORC R WHERE NOT "
                    "EXISTS (SELECT 1 FROM ORCAMENTORECEITA O WHERE O.ORCNATUREZARECEITA || O.ORCORGAO || O.ORCUNIDADE = "
                    "R.REOCLASSIFICACAO || R.REOORGAO || R.REOUNIDADE)",
                    "Receita Orçamentária", "Orçamento", "Classificação", "Classificação não existe no orçamento",
                    QString(), false, 707),
    };
    return v;
}

const VerificacaoEcontas &VerificacaoEscrituracaoGera2018()
{
    static const VerificacaoEcontas v = verificacao(
        "SELECT DISTINCT UDF_COPY(P.CODIGO, 1, 9) || '-' || P.ESCRITURACAO AS O1, '' AS O2, R.BRANCO2 AS TABELA "
        "FROM NBCASP_PCASP P JOIN REG100 R ON UDF_COPY(R.COD_CONTA, 1, 9) = UDF_COPY(P.CODIGO, 1, 9) "
        "WHERE P.ESCRITURACAO = 'N' AND R.UG = :UG AND R.REG000 = :MENSAL ORDER BY 1",
        "", "PCASP", "Conta", "Conta PCASP vinculada não pode ser escriturada");
    return v;
}

const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGera2018()
{
    const auto sempre = [](int, const QString &) { return true; };
    const auto em101 = [](int, const QString &p) { return p == QLatin1String("101"); };
    const auto acima400 = [](int, const QString &p) { return acimaDe400(p); };
    static const std::vector<PassoOrdemEcontas> ordem = {
        {[](int e, const QString &p) { return e == 2020 && mes(p); }, QStringLiteral("Saldo2020")},
        {em101, QStringLiteral("odesp2015")},
        {em101, QStringLiteral("nboREC")},
        {acima400, QStringLiteral("Sal2018")},
        {acima400, QStringLiteral("odesp2015")},
        {acima400, QStringLiteral("nboREC")},
        {sempre, QStringLiteral("nbac")},
        {sempre, QStringLiteral("rec2015")},
        {sempre, QStringLiteral("arec2015")},
        {sempre, QStringLiteral("rex2018")},
        {sempre, QStringLiteral("emp2015")},
        {sempre, QStringLiteral("NBCEMP")},
        {sempre, QStringLiteral("liq2015")},
        {sempre, QStringLiteral("NBaLIQ")},
        {sempre, QStringLiteral("pg2015")},
        {sempre, QStringLiteral("NBaPG")},
        {sempre, QStringLiteral("pEX2018")},
        {sempre, QStringLiteral("nbrp")},
        {sempre, QStringLiteral("NbaRP")},
        {sempre, QStringLiteral("nbtb")},
    };
    return ordem;
}

const std::vector<PassoOrdemEcontas> &OrdemSaldosGera2018()
{
    static const std::vector<PassoOrdemEcontas> ordem = {
        {[](int e, const QString &p) { return e == 2020 && mes(p); }, QStringLiteral("SaldoF")},
        {[](int e, const QString &p) { return e > 2020 && p < QLatin1String("113"); }, QStringLiteral("SalI21")},
        {[](int e, const QString &p) { return e > 2020 && p < QLatin1String("113"); }, QStringLiteral("SalF21")},
    };
    return ordem;
}

QStringList BotoesGera2018(int exercicio, const QString &periodo)
{
    if (periodo == QLatin1String("113"))
        return {QStringLiteral("SalF21")};
    QStringList botoes;
    for (const PassoOrdemEcontas &p : OrdemConstrutoresGera2018())
        if (p.condicao(exercicio, periodo))
            botoes << p.botao;
    for (const PassoOrdemEcontas &p : OrdemSaldosGera2018())
        if (p.condicao(exercicio, periodo))
            botoes << p.botao;
    return botoes;
}

const QStringList &CorrecoesAntesSaldosGera2018()
{
    static const QStringList c = {
        QStringLiteral("DELETE FROM REG100 WHERE BRANCO2 = 'Orçamento da Despesa' AND VELOTESTE = 0"),
        QStringLiteral("UPDATE REG100 SET CLASS_REC_DESP = '' WHERE CLASS_REC_DESP IS NULL"),
        QStringLiteral("UPDATE REG100 SET COD_CONTA = '62211000000' WHERE COD_CONTA = '62211010000'"),
        QStringLiteral("UPDATE REG100 SET COD_CONTA = '21111010100' WHERE COD_CONTA = '21144980000' AND COD_EVENTO = '2503'"),
        QStringLiteral("UPDATE REG100 SET COD_CONTA = '21111010100', COD_EVENTO = '2503', COD_HISTORICO_PADRAO = '25023' "
                       "WHERE COD_CONTA = '22311019900' AND COD_EVENTO = '2504' AND CLASS_REC_DESP STARTING WITH '31'"),
        QStringLiteral("UPDATE REG100 SET COD_CONTA = '21311010100' WHERE COD_CONTA = '21321029900'"),
    };
    return c;
}

const QStringList &CorrecoesAposSaldosGera2018()
{
    static const QStringList c = {
        QStringLiteral("UPDATE REG100 SET BANCO = '000', AGENCIA = '0000000000', CONTA_CORRENTE = '0000000000' "
                       "WHERE COD_CONTA = '11111010000'"),
        QStringLiteral("UPDATE REG100 SET BANCO = '000', AGENCIA = '0000000000', CONTA_CORRENTE = '0000000000' "
                       "WHERE BANCO = '999'"),
        QStringLiteral("UPDATE REG100 SET AGENCIA = '0000000000', CONTA_CORRENTE = '0000000000' "
                       "WHERE AGENCIA = '9999999999'"),
        QStringLiteral("UPDATE REG100 SET COD_LICITACAO = '' WHERE COD_LICITACAO IS NULL"),
        QStringLiteral("UPDATE REG100 SET BRANCO2 = ' ' WHERE BRANCO2 IS NULL"),
    };
    return c;
}

void Gera2018Econtas(ContextoEcontas &ctx, Database &db)
{
    Gera2018(ctx, db).executa();
}

void RegistraGera2018Econtas()
{
    RegistraRotinaEcontas(QStringLiteral("Gera 2018"), Gera2018Econtas);
    RegistraRotinaEcontas(QStringLiteral("OrdCont"), [](ContextoEcontas &ctx, Database &db) {
        ResponsaveisEcontas(ctx, db, VarianteResponsaveisEcontas::Anual);
    });
}
