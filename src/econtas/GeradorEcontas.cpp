/*
 * Runs a generator described by a profile: it checks the data, clears earlier rows, stages records
 * in the REG tables and writes them out as a text file. Gerador fixes the order of the steps, and
 * the profile's lists and callbacks fill them or leave them out. The steps share the context,
 * above all ContadorSequencial, the period's dates and LinhasArquivo, which collects the lines
 * until the end. Checks record findings in an error table, and testeErros turns them into a stop.
 * The functions outside the class are the parts that profiles and other generators call directly.
 */
#include "GeradorEcontas.h"

#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/ModeloEcontas.h"
#include "platform/Currency.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using platform::Database;

const QString TextoErro = QStringLiteral("Erro");

// Text that is not a valid day in this format gives a null date.
QDate dataDoTexto(const QString &texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// Cuts by position, so it relies on two-digit days and months: 05/03/2014 becomes 05032014.
QString ddmmaaaa(const QString &texto) { return texto.mid(0, 2) + texto.mid(3, 2) + texto.mid(6, 4); }

QString zeros10(int numero) { return CompletaComZeros(QStringLiteral("0000000000"), QString::number(numero)); }

// One run of one profile. It keeps references only, so the profile, the context and the database
// have to outlive it; ExecutaGeradorEcontas uses it as a temporary within one call.
class Gerador {
public:
    Gerador(const PerfilGeradorEcontas &perfil, ContextoEcontas &ctx, Database &db)
        : m_perfil(perfil), m_ctx(ctx), m_db(db), m_exercicio(ctx.controles.exercicio)
    {
    }

    // The first part, up to testeErros, checks the registers before tables are altered and the
    // period is cleared. The second clears the period, checks the budget data and chooses one of
    // the branches.
    void executa()
    {
        ControlesEcontas &c = m_ctx.controles;
        if (m_perfil.conferenciasIniciais && c.codigoMunicipio.size() < 6) {
            // Set before the message, which ends the run, so that the screen can put the cursor on
            // the field.
            c.focoMunicipio = true;
            ParaComMensagemEcontas(QStringLiteral("Código do Município inválido"));
        }
        // Lets the writer's test of the closed period pass. It comes before the profile's own
        // closing step, which can still change the value.
        if (m_perfil.encerraCompetencia)
            m_ctx.CompetenciaEncerrada = 1;
        if (m_perfil.encerramento)
            m_perfil.encerramento(m_ctx, m_db);
        // The earlier file of the run's name goes, also when the run stops later.
        m_periodo = m_ctx.codigoPeriodo();
        if (m_perfil.apagaArquivoAnterior)
            QFile::remove(ArquivoPeriodoEcontas(m_ctx));
        if (m_perfil.conferenciasIniciais && !m_db.exists(QStringLiteral("SELECT * FROM ECONTAS_EVENTOS")))
            ParaComMensagemEcontas(QStringLiteral("tabela de eventos se encontra vazia! Proceder atualizão das tabelas"));
        if (m_perfil.conferenciasIniciais && !m_db.exists(QStringLiteral("SELECT * FROM  ECONTAS_EVENTOS_CONTAS")))
            ParaComMensagemEcontas(QStringLiteral("tabela de evento/contas se encontra vazia! Proceder atualizão das tabelas"));
        // Findings of an earlier run would otherwise make the first testeErros stop this one.
        LimpaErrosEcontas(m_db);
        // Every number of a previous run goes: a run called twice numbers alike.
        m_ctx.ContadorSequencial = 0;
        m_ctx.UltimoSequencialLancamento = 0;
        m_ctx.ContadorLote = 0;
        executa(m_perfil.comandosIniciais);

        c.progressoEtapa = 0;
        m_ctx.RegistroAtual = 1;
        m_ctx.PastaArquivo = PastaSaidaEcontas(c.pasta);
        verifica(m_perfil.verificacoesRegistro);
        // Has to come before the creditor checks, so that they see the documents already filled in
        // from the persons.
        if (m_perfil.corrigeDocumentosCredores)
            corrigeDocumentosCredores();
        verifica(m_perfil.verificacoesCredores);
        // Findings of the register checks and the creditor checks are shown together in one
        // report, and the period's rows are still untouched when the run stops here.
        testeErros();
        if (!QDir().mkpath(m_ctx.PastaArquivo))
            throw FileError(QStringLiteral("Não foi possível criar a pasta %1").arg(m_ctx.PastaArquivo));
        alteraTabelas();

        // The dates must be set before the clearing, since the profile's statements can bind them,
        // as the one by DTINI does.
        m_ctx.DataInicial = dataDoTexto(c.dataInicio);
        m_ctx.DataFinal = dataDoTexto(c.dataFim);
        m_ctx.LinhasArquivo.clear();
        for (const QString &sql : m_perfil.limpezaInicial)
            m_db.exec(sql);
        LimpaErrosEcontas(m_db);
        if (m_perfil.limpezaPeriodo)
            m_perfil.limpezaPeriodo(m_ctx, m_db, m_periodo);
        // The clearing callback is free to use the counter, so it is put back to zero.
        m_ctx.ContadorSequencial = 0;
        executa(m_perfil.correcoesRegistro);
        // No testeErros follows directly. On the normal path the one after the builders picks
        // these findings up, provided the profile asks for it.
        verifica(m_perfil.verificacoesOrcamento);

        // The special branches come after the clearing and the checks, so these apply to them too.
        // A 999 without an annual callback, or a 901 without callback and routine, takes the
        // normal path.
        if (m_periodo == QLatin1String("999") && m_perfil.balancoAnual)
            return m_perfil.balancoAnual(m_ctx, m_db);
        if (m_periodo == QLatin1String("901") && m_perfil.leiOrcamentaria)
            return m_perfil.leiOrcamentaria(m_ctx, m_db);
        // Reached only when the profile has no budget-law callback: the callback takes precedence
        // over a routine given by name.
        if (m_periodo == QLatin1String("901") && !m_perfil.rotinaLeiOrcamentaria.isEmpty()) {
            ExecutaRotinaEcontas(m_perfil.rotinaLeiOrcamentaria, m_ctx, m_db);
            return;
        }
        ramoNormal();
    }

private:
    // Ends the run when the error table holds anything. The report is shown first, because nothing
    // after silentAbort would be reached.
    void testeErros()
    {
        if (m_ctx.processaEventos)
            m_ctx.processaEventos();
        if (ExistemErrosEcontas(m_db)) {
            ExibeRelatorioErros(m_ctx);
            platform::silentAbort();
        }
    }

    void executa(const std::vector<ComandoEcontas> &comandos)
    {
        // A command without a condition runs for every exercise.
        for (const ComandoEcontas &comando : comandos)
            if (!comando.condicao || comando.condicao(m_exercicio))
                m_db.exec(comando.sql, comando.parametros);
    }

    void executa(const QStringList &comandos)
    {
        for (const QString &sql : comandos)
            m_db.exec(sql);
    }

    void verifica(const std::vector<VerificacaoEcontas> &verificacoes)
    {
        VerificaEcontas(verificacoes, m_ctx, m_db, m_periodo);
    }

    // A commitment whose creditor's document is missing or has at most ten
    // digits takes its person's CPF (type 2) or CNPJ: one statement.
    void corrigeDocumentosCredores()
    {
        // The pattern asks for eleven digits with any other characters between them.
        // 12.345.678/0001-90 has fourteen and stays; 123.456.789-0 has ten and is replaced. A
        // commitment whose person is not found, or has no document, gets an empty text instead of
        // NULL.
        m_db.exec(QStringLiteral(
            "UPDATE EMPENHO SET EMPDOCPESSOA = COALESCE((SELECT CASE WHEN P.PESTIPO = 2 THEN P.PESCPF ELSE "
            "P.PESCNPJ END FROM PESSOA P WHERE P.PESCOD = EMPENHO.EMPPESSOA), '') "
            "WHERE EMPDOCPESSOA IS NULL "
            "OR EMPDOCPESSOA NOT SIMILAR TO '([^0123456789]*[0123456789]){11}%'"));
    }

    void alteraTabelas()
    {
        // Asks the Firebird system tables for the column's present length in characters.
        const auto largura = [&](const QString &tabela, const QString &coluna) {
            return m_db
                .scalar(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                       "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :TABELA AND "
                                       "R.RDB$FIELD_NAME = :COLUNA"),
                        {{QStringLiteral("TABELA"), tabela}, {QStringLiteral("COLUNA"), coluna}})
                .toInt();
        };
        for (const AlteracaoEcontas &a : m_perfil.alteracoes) {
            // A column that already has the wanted width is passed over, so the change is not
            // repeated on each run. An entry without a column name has nothing to compare and its
            // commands run every time.
            if (!a.coluna.isEmpty() && largura(a.tabela, a.coluna) == a.largura)
                continue;
            for (const QString &sql : a.comandos)
                m_db.execSchema(sql);
        }
    }

    // Stores the header and reads it back, so the line is composed from the table's values. The
    // lookup goes by declaration type, which can differ from the period, as with 998.
    void cabecalho()
    {
        const CabecalhoEcontas &cab = m_perfil.cabecalho;
        const QString tipo = cab.tipoDeclaracao(m_ctx);
        if (cab.insercao)
            cab.insercao(m_ctx, m_db, tipo, cab.versaoLayout(m_exercicio));
        else
            InsereCabecalhoEcontas(m_ctx, m_db, tipo, cab.versaoLayout(m_exercicio));
        m_ctx.atualizaTela();
        // Emptied here so that the header becomes the first line; persons, entries and trailer are
        // added behind it.
        m_ctx.LinhasArquivo.clear();
        platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG000 WHERE TIPO_DECLARACAO= :PARAM1"));
        q.bind(QStringLiteral("PARAM1"), tipo).exec();
        while (q.next())
            m_ctx.LinhasArquivo << ComporLinha(*cab.linha, RegistroEcontas::daConsulta(q), {});
    }

    void clica(const std::vector<PassoOrdemEcontas> &ordem) { ExecutaOrdemEcontas(ordem, m_ctx, m_db, m_periodo); }

    void ramoNormal()
    {
        ControlesEcontas &c = m_ctx.controles;
        m_ctx.TotalRegistros = 1;
        m_ctx.RegistroAtual = 1;
        // The default number of the header. It is set before the callback below so that a profile
        // can replace it, for instance to go on from an earlier period.
        m_ctx.ContadorSequencial = 1;
        c.etapa = QStringLiteral("Registro Tipo 000:");
        c.unidades = QStringLiteral("1 de 5:");
        c.progressoEtapa = 100;
        if (m_perfil.antesDoCabecalho)
            m_perfil.antesDoCabecalho(m_ctx, m_db, m_periodo);
        cabecalho();
        if (m_perfil.responsaveis)
            ResponsaveisEcontas(m_ctx, m_db, *m_perfil.responsaveis);
        if (m_perfil.aposResponsaveis)
            m_perfil.aposResponsaveis(m_ctx, m_db);
        c.etapa = QStringLiteral("Registro Tipo 100:");
        m_ctx.atualizaTela();
        // A period listed as direct has one routine that takes the place of the builders, their
        // checks, the balancing and the balances. The writer runs in both cases.
        const auto direto = std::find_if(m_perfil.periodosDiretos.begin(), m_perfil.periodosDiretos.end(),
                                         [&](const PeriodoDiretoEcontas &d) { return d.periodo == m_periodo; });
        if (direto != m_perfil.periodosDiretos.end()) {
            c.situacao = direto->situacao;
            ExecutaRotinaEcontas(direto->botao, m_ctx, m_db);
        } else {
            clica(m_perfil.construtores);
            verifica(m_perfil.verificacoesEscrituracao);
            // The findings of the budget checks, of the builders and of the check just above stop
            // the run here, before the balancing and the file.
            if (m_perfil.paraComErrosDosConstrutores)
                testeErros();
            // Needs the builders' rows in place, because it works on the debits and credits they
            // staged.
            if (m_perfil.debitosCreditos)
                m_perfil.debitosCreditos(m_ctx, m_db, m_periodo);
            c.etapa = QStringLiteral("gera r100 Final");
            m_ctx.atualizaTela();
            // These corrections come before the balance routines so that those work on corrected
            // rows; the second list corrects what the routines add.
            executa(m_perfil.correcoesAntesSaldos);
            clica(m_perfil.saldos);
            executa(m_perfil.correcoesAposSaldos);
        }
        // The writer (a check run ends there with its message).
        GravaArquivoEcontas(m_perfil.gravacao, m_ctx, m_db);
    }

    const PerfilGeradorEcontas &m_perfil;
    ContextoEcontas &m_ctx;
    Database &m_db;
    const int m_exercicio;
    // Set in executa before the first check, as every check and every order of builders receives
    // it.
    QString m_periodo;
};

}

ConsultaEcontas ConsultaLancamentosEcontas(const ContextoEcontas &ctx, const QString &periodo, const QString &ordem)
{
    // The period's code alone is not enough for a row to be taken: its first and last day must
    // match the run's too. The order is pasted into the text as it stands, so callers pass a
    // column name such as SEQUENCIAL.
    ConsultaEcontas c{QStringLiteral("SELECT * FROM REG100 WHERE REG000 = :PERIODO AND DTINI = :DTINI AND DTFIM = :DTFIM"),
                      {{QStringLiteral("PERIODO"), periodo},
                       {QStringLiteral("DTINI"), ctx.DataInicial},
                       {QStringLiteral("DTFIM"), ctx.DataFinal}}};
    if (!ctx.controles.consolidada) {
        c.sql += QStringLiteral(" AND UG = :UG");
        c.parametros.push_back({QStringLiteral("UG"), ctx.CodigoUG});
    }
    c.sql += QStringLiteral(" ORDER BY ") + ordem;
    return c;
}

QString VersaoLayoutEcontas(int exercicio)
{
    // 2014 gives BAL201400.
    return QStringLiteral("BAL") + QString::number(exercicio) + QStringLiteral("00");
}

void InsereCabecalhoEcontas(const ContextoEcontas &ctx, Database &db, const QString &tipoDeclaracao,
                            const QString &versaoLayout, const CamposCabecalhoEcontas &campos)
{
    // Stores the counter as it stands, without advancing it; the caller decides the header's
    // number beforehand. A profile that leaves out the CNPJ gets an empty value in that column.
    db.exec(QStringLiteral("INSERT INTO REG000 (TIPOREGISTRO, SEQUENCIAL, EXERCICIO, ESFERA_PODER, VERSAO_LAYOUT, "
                           "TIPO_DECLARACAO, DATA_GERACAO, COD_ULTIMA_DECLARACAO, FINAL, BRANCO1, BRANCO2, USO_ORGAO, BRANCO3, "
                           "CODIGO_MUNICIPIO, COD_ESTA_DECLARACAO, CNPJ) VALUES ('000', :SEQUENCIAL, :EXERCICIO, :ESFERA, "
                           ":VERSAO, :TIPO, :DATA, :ULTIMA, '*', ' ', ' ', :USO, ' ', :MUNICIPIO, '', :CNPJ)"),
            {{QStringLiteral("SEQUENCIAL"), zeros10(ctx.ContadorSequencial)},
             {QStringLiteral("EXERCICIO"), QString::number(ctx.controles.exercicio)},
             {QStringLiteral("ESFERA"), ctx.EsferaPoder},
             {QStringLiteral("VERSAO"), versaoLayout},
             {QStringLiteral("TIPO"), tipoDeclaracao},
             {QStringLiteral("DATA"), ddmmaaaa(ctx.controles.dataGeracao)},
             {QStringLiteral("ULTIMA"), campos.ultimaDeclaracao},
             {QStringLiteral("USO"), campos.usoOrgao},
             {QStringLiteral("MUNICIPIO"), ctx.controles.codigoMunicipio},
             {QStringLiteral("CNPJ"), campos.cnpj ? ctx.CnpjDeclarante : QString()}});
}

// Runs each check and records one finding per row. A statement has to return O1 and O2, the two
// occurrences shown in the finding, and may return TABELA to name the table row by row.
void VerificaEcontas(const std::vector<VerificacaoEcontas> &verificacoes, ContextoEcontas &ctx, Database &db,
                     const QString &periodo)
{
    for (const VerificacaoEcontas &v : verificacoes) {
        QString sql = v.sql;
        // The filter is appended at the end, so the statement must finish in a WHERE clause that
        // can take it. It has to happen before the parameters are collected, or its :UG would go
        // unseen.
        if (!v.filtroUnidade.isEmpty() && !(v.semUnidadeNoBalanco && periodo == QLatin1String("999")))
            sql += v.filtroUnidade;
        platform::Params p;
        if (sql.contains(QLatin1String(":UG")))
            p.push_back({QStringLiteral("UG"), ctx.CodigoUG});
        // Read from the controls and not from DataFinal, because the first checks run before the
        // context's dates are set.
        if (sql.contains(QLatin1String(":DTF")))
            p.push_back({QStringLiteral("DTF"), dataDoTexto(ctx.controles.dataFim)});
        if (sql.contains(QLatin1String(":MENSAL")))
            p.push_back({QStringLiteral("MENSAL"), ctx.controles.periodoMensal.left(3)});
        platform::Query q = db.query(sql);
        q.bind(p).exec();
        if (v.totalProgresso > 0) {
            ctx.controles.progressoEtapa = 0;
            ctx.RegistroAtual = 1;
        }
        const bool tabelaDaLinha = q.indexOf(QStringLiteral("TABELA")) >= 0;
        while (q.next()) {
            GravaErroSimEcontas(db, ctx, TextoErro, tabelaDaLinha ? q.text(QStringLiteral("TABELA")).trimmed() : v.tabela,
                                v.relacao, v.campo, v.erro, q.text(QStringLiteral("O1")).trimmed(),
                                q.text(QStringLiteral("O2")).trimmed(), 0);
            if (v.totalProgresso > 0) {
                // With a total of 50, the first row gives 2 and the fiftieth 100; further rows
                // stay at 100.
                ctx.controles.progressoEtapa = std::min(100, ctx.RegistroAtual * 100 / v.totalProgresso);
                ++ctx.RegistroAtual;
            }
        }
    }
}

void ExecutaOrdemEcontas(const std::vector<PassoOrdemEcontas> &ordem, ContextoEcontas &ctx, Database &db,
                         const QString &periodo)
{
    const int exercicio = ctx.controles.exercicio;
    for (const PassoOrdemEcontas &passo : ordem)
        if (passo.condicao(exercicio, periodo))
            ExecutaRotinaEcontas(passo.botao, ctx, db);
}

void ExecutaGeradorEcontas(const PerfilGeradorEcontas &perfil, ContextoEcontas &ctx, Database &db)
{
    Gerador(perfil, ctx, db).executa();
}

void RegistraGeradorEcontas(const PerfilGeradorEcontas &perfil)
{
    // Only a reference to the profile is captured, so it has to live as long as the registration;
    // a static profile does.
    RegistraRotinaEcontas(perfil.nome, [&perfil](ContextoEcontas &ctx, Database &db) {
        ExecutaGeradorEcontas(perfil, ctx, db);
    });
}

// Names what a run would execute without running it: the direct routine alone, or else the
// builders followed by the balance routines, under the same conditions as the run.
QStringList BotoesGeradorEcontas(const PerfilGeradorEcontas &perfil, int exercicio, const QString &periodo)
{
    for (const PeriodoDiretoEcontas &d : perfil.periodosDiretos)
        if (d.periodo == periodo)
            return {d.botao};
    QStringList botoes;
    for (const auto *ordem : {&perfil.construtores, &perfil.saldos})
        for (const PassoOrdemEcontas &p : *ordem)
            if (p.condicao(exercicio, periodo))
                botoes << p.botao;
    return botoes;
}

void ConcluiBalancoAnualEcontas(ContextoEcontas &ctx, Database &db, const QString &rotina)
{
    // Set before the routine runs, so that it finds the annual title in the controls.
    ctx.controles.nomeUnidade = QStringLiteral(" Balanço Geral ") + ctx.CidadeEntidade;
    ExecutaRotinaEcontas(rotina, ctx, db);
    ctx.controles.cronometroAtivo = false;
    InformaEcontas(QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + ctx.controles.pasta);
    ctx.controles.emExecucao = false;
    // Ends the run after a success as well, which is why the message and the two flags come first.
    platform::silentAbort();
}

// Compares the period's staged debits and credits and reports a difference to the user; it writes
// no entry to even it out.
void ConfereDebitosCreditosEcontas(ContextoEcontas &ctx, Database &db, const QString &periodo)
{
    ctx.controles.etapa = QStringLiteral("100 Gerando Saldos Iniciais contra partida saldo fianceiro");
    ctx.atualizaTela();
    const auto soma = [&](const char *operacao) {
        QString sql = QStringLiteral("SELECT SUM (VELOTESTE) AS VALOR from REG100 WHERE OPERACAO_CONTABIL= :param1 "
                                     "and REG000= :pREG0");
        platform::Params p{{QStringLiteral("param1"), QString::fromLatin1(operacao)}, {QStringLiteral("pREG0"), periodo}};
        if (!ctx.controles.consolidada) {
            sql += QStringLiteral(" and UG = :param3");
            p.push_back({QStringLiteral("param3"), ctx.CodigoUG});
        }
        return Currency::fromVariant(db.scalar(sql, p));
    };
    const Currency debitos = soma("D");
    const Currency creditos = soma("C");
    // The amount shown carries no sign: debits of 1500 against credits of 1480 and the reverse
    // both give 20.
    const Currency diferenca = debitos > creditos ? debitos - creditos : creditos - debitos;
    ctx.ValorTexto = diferenca.formatBr();
    ctx.TotalRegistros = 100;
    // The counter moves on by one whether or not there is a difference.
    ++ctx.ContadorSequencial;
    if (debitos != creditos) {
        InformaEcontas(QStringLiteral("O registro 100 apresenta uma diferença entre os Débitos e os Créditos de:") +
                ctx.ValorTexto + QStringLiteral(". Verifique os lançamentos Financeiros."));
        if (ctx.processaEventos)
            ctx.processaEventos();
    }
}

void GravaArquivoEcontas(const GravacaoEcontas &gravacao, ContextoEcontas &ctx, Database &db)
{
    if (gravacao.exigeCompetenciaEncerrada && ctx.CompetenciaEncerrada == 0)
        ParaComMensagemEcontas(QStringLiteral("Competência não encerrada. Não será gerado o TXT.!"));
    int linhas = 0;
    const auto acrescenta = [&](const QString &linha) {
        ctx.LinhaAtual = linha;
        ctx.LinhasArquivo << linha;
        // Lets the screen react every 256 lines of a long file.
        if (++linhas % 256 == 0 && ctx.processaEventos)
            ctx.processaEventos();
    };
    // A starting function comes first, then the restart at 1, which stands for the header. With
    // neither, the counter goes on from where the builders left it.
    if (gravacao.sequenciaInicial)
        ctx.ContadorSequencial = gravacao.sequenciaInicial(ctx, db);
    else if (gravacao.reiniciaSequencia)
        ctx.ContadorSequencial = 1;
    for (const RegistroGravacaoEcontas &registro : gravacao.registros) {
        if (registro.condicao && !registro.condicao(ctx))
            continue;
        const ConsultaEcontas consulta = registro.consulta(ctx);
        platform::Query q = db.query(consulta.sql);
        q.bind(consulta.parametros).exec();
        // The column names are read once for each query and reused for all its rows.
        const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
        int numero = 0;
        while (q.next()) {
            // Advanced before the line is composed. After a restart at 1, ten numbered lines
            // therefore take 2 to 11 and the trailer 12.
            if (registro.numera)
                ++ctx.ContadorSequencial;
            // The last argument counts the lines within this record type and begins at 1 again for
            // the next type, whatever the file's counter does.
            acrescenta(registro.linha(RegistroEcontas::daConsulta(q, nomes), ctx, ++numero));
        }
        // Runs also when the query gave no rows.
        if (!registro.rotinaApos.isEmpty())
            ExecutaRotinaEcontas(registro.rotinaApos, ctx, db);
    }

    ++ctx.ContadorSequencial;
    ctx.controles.etapa = QStringLiteral("Registro Tipo 999:");
    ctx.atualizaTela();
    for (const QString &linha : TrailerEcontas(db, ctx.codigoQuadrimestre(), ctx.ContadorSequencial))
        acrescenta(linha);

    // Tested as the last step before writing, so a cancellation that stops the run here leaves no
    // file behind.
    VerificaCancelamentoEcontas(ctx);
    GravaArquivoEcontas(ctx, ArquivoPeriodoEcontas(ctx));
}

QStringList TrailerEcontas(platform::Database &db, const QString &periodo, int sequencial)
{
    // Removes the period's earlier trailer; the query below reads back every row of the period and
    // would give two lines otherwise.
    db.exec(QStringLiteral("DELETE FROM REG999 WHERE REG000 = :REG000"), {{QStringLiteral("REG000"), periodo}});
    db.exec(QStringLiteral("INSERT INTO REG999 (TIPOREGISTRO, SEQUENCIAL, BRANCO, FINAL, REG000, BRANCO2) "
                           "VALUES ('999', :SEQUENCIAL, ' ', '*', :REG000, ' ')"),
            {{QStringLiteral("SEQUENCIAL"), zeros10(sequencial)}, {QStringLiteral("REG000"), periodo}});
    platform::Query trailer = db.query(QStringLiteral("SELECT * FROM REG999 WHERE REG000 = :REG000"));
    trailer.bind(QStringLiteral("REG000"), periodo).exec();
    QStringList linhas;
    while (trailer.next())
        linhas << MontaLinha999(RegistroEcontas::daConsulta(trailer));
    return linhas;
}

void GravaArquivoEcontas(const ContextoEcontas &ctx, const QString &arquivo)
{
    const QString pasta = QFileInfo(arquivo).absolutePath();
    // Only the default output folder is created at this point. For any other folder the writer
    // relies on its being there, as executa creates the run's own at the start.
    if (QDir::cleanPath(pasta) == QDir::cleanPath(PastaSaidaEcontas(PastaPadraoEcontas)))
        QDir().mkpath(pasta);
    platform::writeAnsiFile(arquivo, ctx.LinhasArquivo);
}
