// The court exports' benchmark: for one N, a fresh demo database filled with
// a month of N documents (GeraMesSim: March, the second bimester), then each
// export run over it end to end as its window runs it (SIAI's bimester, the
// SICAP bimester send, ...) and, in the same process on the same rows, its
// floor: a forward-only scan of every column of every row of the tables the
// run reads, one prepared INSERT per row it staged (into a copy of the
// staging table with its indexes, in one transaction) and the files of those
// rows (the staged rows, or the rows its lines come from when it stages
// nothing), written as the run writes them: fixed-width or separated lines in
// windows-1252, XML as UTF-8 elements. Prints per export and N the run, the
// floor, their ratio in wall and processor time, and the peak memory before
// and after the run beside its largest file. Run by scripts/bench-exports.sh.
//
//   bench_exportacoes N [--repete K] [--banco <arquivo>] [--so SIAI,SICAP]
//                       --repete measures K times, each on a fresh copy of the month, each run followed by
//                       its floor, and reports every pair and the median of the pairs' ratios; --banco runs on a copy of a month
//                       of N made by scripts/gera-mes.sh; --so runs only the exports named
//   bench_exportacoes --gera N <arquivo>   (internal) the database of N documents
#include "BenchPiso.h"
#include "courts/EscritorSiger.h"
#include "courts/ExecucaoJanela.h"
#include "courts/SagresArquivos.h"
#include "courts/SiaiAnexos.h"
#include "courts/SicapArquivos.h"
#include "demo/GeradorMesSim.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "schema/Schema.h"

#include <QSqlRecord>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <map>

using namespace bench;
using namespace Qt::StringLiterals;

namespace {

// One export as the benchmark runs it and measures its floor.
struct Exportacao {
    QString nome;
    QStringList fontes;    // every table the run reads
    QStringList estagio;   // the tables it stages rows into (their new rows)
    QStringList linhas;    // without staging, the tables whose rows become its lines
    bool xml = false;      // the files are XML elements, else text lines
    // Runs the export with the folder given; returns the folder it wrote into.
    std::function<QString(platform::Database &, const QString &pasta)> executa;
};

// The window's pending messages, as the windows run them.
const std::function<void()> processa = courts::EventosDaJanela();

// The time of each writer of the last run, in the order they ran.
QStringList &temposDosEscritores()
{
    static QStringList tempos;
    return tempos;
}

// The process's resident peak since the last reset (VmHWM, kB); 0 where the
// system does not say. Reset by clear_refs ("5"), so that a run's peak is its own
// and not that of whatever ran before it in this process.
long picoDesdeReinicioKb()
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void reiniciaPico()
{
    QFile f(u"/proc/self/clear_refs"_s);
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

template <typename Escritor>
Escritor cronometrado(const QString &nome, Escritor escritor)
{
    return [nome, escritor](auto &...args) {
        reiniciaPico();
        QElapsedTimer t;
        t.start();
        escritor(args...);
        // The resident peak, then what the C heap holds when the writer is done (the
        // engine keeps its pools apart, in blocks of its own).
        const struct mallinfo2 heap = mallinfo2();
        temposDosEscritores() << u"%1 %2 s %3 MB (heap %4 MB)"_s.arg(nome)
                                     .arg(segundos(t), 0, 'f', 2)
                                     .arg(picoDesdeReinicioKb() / 1024.0, 0, 'f', 0)
                                     .arg(double(heap.uordblks + heap.hblkhd) / 1048576.0, 0, 'f', 0);
    };
}

// SIAI: the second bimester of the month's managing unit, as "Gerar" runs
// it (every step; the ones not built log their finding).
QString executaSiai(platform::Database &db, const QString &pasta)
{
    courts::ContextoSiai ctx;
    ctx.Exercicio = 2023;
    ctx.Bimestre = 2;
    ctx.DataGeracao = u"10/05/2023"_s;
    ctx.CodigoTcm = u"0001"_s;
    ctx.UnidadeGestoraSiai = db.scalar(u"SELECT MIN(UNICOD) FROM UNIDADEGESTORA"_s).toInt();
    ctx.NomeUnidadeGestora =
        db.scalar(u"SELECT UNINOME FROM UNIDADEGESTORA WHERE UNICOD = :C"_s, {{u"C"_s, ctx.UnidadeGestoraSiai}})
            .toString();
    ctx.PastaSaida = pasta;
    ctx.TipoEntidadeSiai = u"1"_s;
    ctx.MunicipioEntidade = u"SERRA AZUL"_s;
    ctx.relogio = [] { return QTime(10, 0); };
    ctx.processaEventos = processa;
    // The month's natures carry no personnel group: with one, annex 15 reads
    // every liquidation.
    db.exec(u"UPDATE NATUREZADESPESA SET NATGP = 1 WHERE NATGP IS NULL"_s);
    courts::RegistroEscritoresSiai escritores;
    for (const courts::PassoSiai &p : courts::PassosSiai())
        if (const courts::EscritorSiai *e = courts::EscritoresSiai().procura(p.botao))
            escritores.registra(p.botao, cronometrado(p.botao, *e));
    courts::GeraSiai(ctx, db, escritores, [] {});
    return pasta;
}

// SICAP: the second bimester's whole send of 2023 for the month's managing unit.
QString executaSicap(platform::Database &db, const QString &pasta)
{
    QDir().mkpath(pasta);
    courts::ContextoSicap ctx;
    courts::DefinePeriodoSicap(ctx, 2, u"2023"_s);
    ctx.Exercicio = u"2023"_s;
    ctx.CodigoUnidadeGestora = db.scalar(u"SELECT MIN(UNICOD) FROM UNIDADEGESTORA"_s).toLongLong();
    ctx.CodigoDigitado = QString::number(ctx.CodigoUnidadeGestora);
    ctx.PastaSaida = pasta;
    ctx.DataGeracao = QDate(2023, 5, 10);
    ctx.processaEventos = processa;
    courts::EscritoresSicap escritores;
    for (const auto &[botao, escritor] : courts::EscritoresDoSicap())
        escritores[botao] = cronometrado(botao, escritor);
    for (const QString &botao : courts::OrdemEnvioBimestre())
        if (escritores.find(botao) == escritores.end())
            escritores[botao] = [](platform::Database &, courts::ContextoSicap &) {};
    courts::ExecutaEnvioSicap(db, ctx, false, escritores);
    return pasta;
}

// SAGRES: the month's run of March, as "Gerar" runs it (the kinds not built
// log their finding).
QString executaSagres(platform::Database &db, const QString &)
{
    // The budget laws the run requires: the month's law is the annual one.
    db.exec(u"UPDATE LEIMUNICIPAL SET LEITIPO = '1' WHERE LEICOD = 1"_s);
    db.exec(u"UPDATE OR INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) "
            "VALUES (9001, '900/2022', '2022-06-30', '8') MATCHING (LEICOD)"_s);
    db.exec(u"UPDATE OR INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) "
            "VALUES (9002, '800/2021', '2021-12-20', '7') MATCHING (LEICOD)"_s);
    courts::ContextoSagres ctx;
    ctx.Competencia = 3;
    ctx.Exercicio = u"2023"_s;
    ctx.CodigoUnidadeTce = u"123456"_s;
    ctx.processaEventos = processa;
    courts::EscritoresSagres escritores;
    for (const auto &[botao, escritor] : courts::EscritoresDoSagres())
        escritores[botao] = {cronometrado(botao, escritor.escreve), escritor.requisito};
    courts::GeraSagres(db, ctx, [] {}, escritores);
    return courts::PastaLocalSagres(ctx.PastaSaida);
}

// SIGER: the ten files of "Gerar Arquivos" for the whole entity, each writer timed.
QString executaSiger(platform::Database &db, const QString &pasta)
{
    QDir().mkpath(pasta);
    courts::ContextoSiger ctx;
    ctx.Exercicio = 2023;
    ctx.Pasta = pasta;
    ctx.processaEventos = processa;
    for (const courts::EscritorSiger *e : courts::EscritoresSiger())
        cronometrado(e->botao, std::function<void(platform::Database &)>([&ctx, e](platform::Database &d) {
                         courts::EscreveSiger(d, ctx, *e);
                     }))(db);
    return pasta;
}

// SAE: "SAE" for the whole entity.
QString executaSae(platform::Database &db, const QString &pasta)
{
    QDir().mkpath(pasta);
    courts::ContextoSiger ctx;
    ctx.Exercicio = 2023;
    ctx.Pasta = pasta;
    ctx.processaEventos = processa;
    courts::GeraSae(db, ctx);
    return pasta;
}

std::vector<Exportacao> exportacoes()
{
    return {
        {u"SIAI"_s,
         {u"UNIDADEGESTORA"_s, u"CONTA"_s, u"AGENCIA"_s, u"UND_ORC_UND_GES"_s, u"ORCAMENTORECEITA"_s,
          u"RECEITA_ORC"_s, u"NATUREZARECEITA"_s, u"DOTACOES"_s, u"CREDITOADICIONAL"_s,
          u"CREDITOADICIONALDETALHE"_s, u"EMPENHO"_s, u"LIQUIDACAO"_s, u"PROGRAMAS"_s, u"PROJETOSATIVIDADES"_s,
          u"EMPENHOANULACAO"_s, u"LIQUIDACAOANULACAO"_s, u"FONTERECURSO"_s, u"PREVISAOFONTERECEITA"_s,
          u"RECEITA_ORC_ANULACAO"_s, u"ORGAO"_s, u"RPEMPENHO"_s, u"RPEMPENHOSALDO"_s, u"RPEMPENHOANULACAO"_s,
          u"RPPAGAMENTO"_s, u"SALDO_PLANO_CONTAS"_s, u"PLANOCONTAS"_s, u"UNIDADEORCAMENTARIA"_s,
          u"LANCACONTABEIS"_s, u"MOV_BANCO"_s, u"HISTORICO_RECEITA"_s, u"HISTORICO_DESPESA"_s, u"NATUREZADESPESA"_s,
          u"CONVENIOS"_s, u"PAGAMENTO"_s, u"PAGAMENTOESTORNO"_s, u"LICITACAO"_s, u"LICITACAODOTACAO"_s,
          u"LICITACAOPUBLICACAOEDITAL"_s, u"LICITACAOLICITANTE"_s, u"LICITACAOITEM"_s, u"PESSOA"_s, u"CIDADE"_s,
          u"GESTOR"_s, u"UND_ORC_ORD"_s, u"CONTRATOS"_s, u"ADITIVOCONTRATO"_s},
         {u"SIM_ERROS"_s},
         {u"CONTA"_s},
         false,
         executaSiai},
        {u"SICAP"_s,
         {u"ENTIDADE"_s, u"UND_ORC_UND_GES"_s, u"EMPENHO"_s, u"DOTACOESPORFONTE"_s, u"PESSOA"_s, u"LICITACAO"_s,
          u"CONTRATOS"_s, u"LIQUIDACAO"_s, u"LEIMUNICIPAL"_s, u"NATUREZARECEITA"_s, u"ORCAMENTORECEITA"_s,
          u"PREVISAOFONTERECEITA"_s, u"DOTACOES"_s, u"SCP_MOVIMENTOCONTABIL"_s, u"MOVIMENTO_EXTRA"_s,
          u"CONTAS_EXTRAORC"_s, u"MOV_BANCO"_s, u"CONTA"_s, u"AGENCIA"_s, u"SCP_ALTERACAOLEI"_s,
          u"CREDITOADICIONAL"_s, u"CREDITOADICIONALDETALHE"_s, u"SCP_BALANCETEVERIFICACAO"_s, u"RECEITA_ORC"_s,
          u"PAGAMENTO"_s},
         {u"SCP_CREDOR"_s, u"SCP_LEIORCAMENTARIA"_s, u"SCP_LOARECEITA"_s, u"SCP_LOADESPESA"_s, u"METAFISICA"_s,
          u"SCP_DESPRECEXTRA"_s, u"SCP_TRANSFERENCIA"_s, u"SCP_DECRETOALTERACAOORCAMENTARI"_s,
          u"SCP_BALANCETEDESPESA"_s, u"SCP_BALANCETERECEITA"_s, u"SCP_EMPENHO"_s, u"SCP_LIQUIDACAO"_s,
          u"SCP_COMPROVANTELIQUIDACAO"_s, u"SCP_PAGAMENTO"_s, u"SCP_DEPOSITOPAGAMENTO"_s,
          u"SCP_PAGAMENTOFINANCEIRO"_s, u"SCP_CONTADISPONIBILIDADE"_s},
         {},
         true,
         executaSicap},
        {u"SAGRES"_s,
         {u"CONTAS_EXTRAORC"_s, u"NBCASP_PCASP"_s, u"NBCASP_PCASP_TCEPE"_s, u"EMPENHO"_s, u"LICITACAO"_s,
          u"UND_ORC_ORD"_s, u"PESSOA"_s, u"EMPENHOANULACAO"_s, u"LEIMUNICIPAL"_s, u"UNIDADEORCAMENTARIA"_s,
          u"PROGRAMAS"_s, u"PROJETOSATIVIDADES"_s, u"DOTACOES"_s, u"DOTACOESPORFONTE"_s, u"CREDITOADICIONAL"_s,
          u"CREDITOADICIONALDETALHE"_s, u"NATUREZARECEITA"_s, u"ORCAMENTORECEITA"_s, u"FONTERECURSO"_s,
          u"CONTA"_s, u"AGENCIA"_s, u"CONCILIACAO"_s, u"MOV_BANCO"_s, u"NBCASP_BALANCETE_CONTABIL"_s,
          u"CIDADE"_s, u"GESTOR"_s, u"UNIDADEGESTORA"_s, u"UND_ORC_UND_GES"_s, u"ASSINATURASIM"_s,
          u"SGR_PREVIDENCIA"_s, u"LIQUIDACAO"_s, u"LIQUIDACAOANULACAO"_s, u"PAGAMENTO"_s, u"PAGAMENTOESTORNO"_s,
          u"MOVIMENTO_EXTRA"_s, u"RECEITA_ORC"_s, u"PREVISAOFONTERECEITA"_s, u"RECEITA_ORC_FONTE"_s,
          u"RECEITA_ORC_ANULACAO"_s, u"ORCAMENTORECEITACONTA"_s, u"MOVIMENTO_EXTRA_ANULACAO"_s, u"RPEMPENHO"_s,
          u"RPEMPENHOSALDO"_s, u"RPEMPENHOANULACAO"_s, u"RPEMPENHOFONTERECURSO"_s, u"RPLIQUIDACAO"_s,
          u"RPLIQUIDACAOANULACAO"_s, u"RPPAGAMENTO"_s, u"RPPAGAMENTOESTORNO"_s, u"ENTIDADE"_s},
         {u"SGR_EMPENHO"_s, u"SGR_EMPENHO_ESTORNO"_s, u"SGR_ORC"_s, u"SGR_UORC"_s, u"SGR_PROGRAMAS"_s, u"SGR_ACAO"_s,
          u"SGR_DOTACAO"_s, u"SGR_ATUALIZACAOORC"_s, u"SGR_NORMA_ATU"_s, u"SGR_REL_RECEITA"_s, u"SGR_PREV_RECEITA"_s,
          u"SGR_REL_FONTE"_s, u"SGR_ELENCO_CONTAS"_s, u"SGR_CONTAS_BANCO"_s, u"SGR_CONCI_BANCO"_s,
          u"SGR_SALDO_MENSAL"_s, u"SGR_SALDO_CT_CONTABIL"_s, u"SGR_SAL_BANCO"_s, u"SGR_TRANSF_REC"_s,
          u"SGR_TRANSF_CON"_s, u"SGR_FORNECEDOR"_s, u"SGR_ORDENADOR"_s, u"SGR_GESTOR"_s, u"SGR_AGENTE_POLITICO"_s,
          u"SGR_TEC_REPONSAVEL"_s, u"SGR_PS_PATRONAL"_s, u"SGR_PS_SEGURADO"_s, u"SIM_ERROS"_s,
          u"SGR_LIQUIDACAO"_s, u"SGR_LIQ_ESTORNO"_s, u"SGR_PAGAMENTO"_s, u"SGR_ITEN_PAGAMENTO"_s,
          u"SGR_PAG_ESTORNO"_s, u"SGR_RETENCAO"_s, u"SGR_REC_ORC"_s, u"SGR_REC_EXTRA"_s, u"SGR_DESP_EXTRA"_s,
          u"SGR_RP_INSCRITO"_s, u"SGR_RP_ESTORNO"_s, u"SGR_RP_LIQ"_s, u"SGR_RPLIQ_ESTORNO"_s, u"SGR_RP_PAGAMENTO"_s,
          u"SGR_ITEN_RPPAG"_s, u"SGR_RP_RETENCAO"_s, u"SGR_RP_PAG_ESTORNO"_s},
         {},
         false,
         executaSagres},
        {u"SIGER"_s,
         {u"ORCAMENTORECEITA"_s, u"ORCAMENTORECEITACONTA"_s, u"RECEITA_ORC"_s, u"RECEITA_ORC_ANULACAO"_s,
          u"MOV_BANCO"_s, u"DOTACOES"_s, u"NATUREZADESPESA"_s, u"UNIDADEORCAMENTARIA"_s, u"PROJETOSATIVIDADES"_s,
          u"CREDITOADICIONAL"_s, u"CREDITOADICIONALDETALHE"_s, u"EMPENHO"_s, u"EMPENHOANULACAO"_s,
          u"LIQUIDACAO"_s, u"LIQUIDACAOANULACAO"_s, u"PAGAMENTO"_s, u"PAGAMENTOESTORNO"_s, u"RPEMPENHO"_s,
          u"RPEMPENHOSALDO"_s, u"RPEMPENHOANULACAO"_s, u"RPLIQUIDACAO"_s, u"RPPAGAMENTO"_s, u"CONTA"_s,
          u"AGENCIA"_s, u"BANCO"_s, u"PESSOA"_s},
         {u"MA_BO01_REC"_s, u"MA_BO02_DESP"_s, u"MA_BO03_RP"_s, u"MA_BO04_RPP"_s, u"MA_CAM03"_s, u"MA_D002A"_s,
          u"MA_D002B"_s, u"MA_D006"_s, u"MA_D011"_s, u"MA_DIARIO"_s},
         {},
         false,
         executaSiger},
        {u"SAE"_s,
         {u"EMPENHO"_s, u"DOTACOES"_s, u"UNIDADEORCAMENTARIA"_s, u"NATUREZADESPESA"_s, u"LICITACAO"_s,
          u"UND_ORC_ORD"_s, u"PESSOA"_s, u"EMPENHOITEM"_s, u"ITENS_DESP"_s, u"LIQUIDACAO"_s, u"PAGAMENTO"_s,
          u"UND_ORC_LIQUIDANTES"_s, u"MOV_BANCO"_s, u"CONTA"_s, u"AGENCIA"_s, u"EMPENHOANULACAO"_s,
          u"MOVIMENTO_EXTRA"_s, u"UND_ORC_UND_GES"_s, u"RPPAGAMENTO"_s, u"RPEMPENHO"_s},
         {},
         {u"EMPENHO"_s, u"EMPENHOITEM"_s, u"LIQUIDACAO"_s, u"PAGAMENTO"_s, u"PAGAMENTO"_s, u"EMPENHOANULACAO"_s,
          u"MOVIMENTO_EXTRA"_s, u"RPPAGAMENTO"_s},
         false,
         executaSae},
    };
}

qint64 contaLinhas(platform::Database &db, const QString &tabela)
{
    return db.scalar(u"SELECT COUNT(*) FROM \"%1\""_s.arg(tabela)).toLongLong();
}

// The element texts of a row: "<COLUMN>value</COLUMN>" per column, escaped.
void acrescentaXml(QByteArray &saida, const QList<QByteArray> &nomes, const std::vector<QVariant> &valores)
{
    for (int i = 0; i < nomes.size(); ++i) {
        const QByteArray &nome = nomes[i];
        saida += '<';
        saida += nome;
        saida += '>';
        saida += valores[std::size_t(i)].toString().toHtmlEscaped().toUtf8();
        saida += "</";
        saida += nome;
        saida += '>';
    }
}

// A scan of the table (every column of every row); the first `inserir` rows
// also go through the prepared insert; each row is handed to the file.
qint64 varreParaArquivo(platform::Database &db, const QString &tabela, platform::Query *insercao, qint64 inserir,
                        const std::function<void(const QList<QByteArray> &, const std::vector<QVariant> &)> &linha)
{
    auto q = db.query(u"SELECT * FROM \"%1\""_s.arg(tabela));
    q.exec();
    const int colunas = q.columnCount();
    QList<QByteArray> nomes;
    {
        const QSqlRecord registro = q.record();
        for (int i = 0; i < colunas; ++i)
            nomes << registro.fieldName(i).toUtf8();
    }
    const QStringList marcas = marcasInsercao(colunas);
    std::vector<QVariant> valores(static_cast<std::size_t>(colunas));
    qint64 n = 0;
    while (q.next()) {
        for (int i = 0; i < colunas; ++i)
            valores[std::size_t(i)] = q.value(i);
        ++n;
        if (insercao && n <= inserir) {
            for (int i = 0; i < colunas; ++i)
                insercao->bind(marcas[i], valores[std::size_t(i)]);
            insercao->exec();
        }
        if (!insercao || n <= inserir)
            linha(nomes, valores);
        if (insercao && n >= inserir)
            break;
    }
    return n;
}

struct Piso {
    double leitura = 0;   // the source tables
    double escrita = 0;   // the staged rows' inserts and the files
    double cpu = 0;
    qint64 linhasLidas = 0;
    qint64 linhasGravadas = 0;
    double total() const { return leitura + escrita; }
};

// The floor's copy of a staging table, within the 31 characters of a name.
QString nomePiso(const QString &tabela)
{
    return u"\"%1_PISO\""_s.arg(tabela.left(26));
}

Piso piso(platform::Database &db, const Exportacao &e, const std::map<QString, qint64> &gravadas, const QString &pasta)
{
    QDir().mkpath(pasta);
    int indices = 0;
    for (const auto &[tabela, n] : gravadas) {
        db.execSchema(u"CREATE TABLE %1 (%2)"_s.arg(nomePiso(tabela), definicaoColunas(db, tabela)));
        for (const QString &colunas : colunasDosIndices(db, tabela))
            db.execSchema(u"CREATE INDEX IX_PISO_%1_%2 ON %3 (%4)"_s
                              .arg(e.nome, QString::number(++indices), nomePiso(tabela), colunas));
    }
    Piso p;
    const double cpu = cpuSegundos();
    QElapsedTimer t;
    t.start();
    for (const QString &tabela : e.fontes)
        p.linhasLidas += varre(db, tabela);
    p.leitura = segundos(t);
    t.restart();
    // The file of a table's rows, written as it is read: XML in blocks, lines
    // kept as the writers keep them (a few megabytes in memory at most).
    const auto arquivo = [&](const QString &tabela, platform::Query *insercao, qint64 n) {
        qint64 lidas = 0;
        if (e.xml) {
            platform::writeWholeFile(QDir(pasta).filePath(tabela + u".xml"_s),
                                     [&](const std::function<void(const char *, qsizetype)> &parte) {
                QByteArray bloco = '<' + tabela.toUtf8() + '>';
                lidas = varreParaArquivo(db, tabela, insercao, n,
                                         [&](const QList<QByteArray> &r, const std::vector<QVariant> &valores) {
                    acrescentaXml(bloco, r, valores);
                    if (bloco.size() >= 64 * 1024) {
                        parte(bloco.constData(), bloco.size());
                        bloco.clear();
                    }
                });
                bloco += "</" + tabela.toUtf8() + '>';
                parte(bloco.constData(), bloco.size());
            });
        } else {
            platform::AnsiLines linhas;
            lidas = varreParaArquivo(db, tabela, insercao, n, [&](const QList<QByteArray> &, const std::vector<QVariant> &valores) {
                QString l;
                for (const QVariant &v : valores) {
                    l += v.toString();
                    l += u'|';
                }
                linhas << l;
            });
            platform::writeAnsiFile(QDir(pasta).filePath(tabela + u".TXT"_s), linhas);
        }
        return insercao ? std::min(lidas, n) : lidas;
    };
    platform::inTransaction(db, [&] {
        for (const auto &[tabela, n] : gravadas) {
            const int colunas = db.query(u"SELECT FIRST 0 * FROM \"%1\""_s.arg(tabela)).exec().columnCount();
            QStringList marcas;
            for (const QString &m : marcasInsercao(colunas))
                marcas << u':' + m;
            auto insercao = db.query(u"INSERT INTO %1 VALUES (%2)"_s.arg(nomePiso(tabela), marcas.join(u',')));
            p.linhasGravadas += arquivo(tabela, &insercao, n);
        }
    });
    for (const QString &tabela : e.linhas)
        arquivo(tabela, nullptr, 0);
    p.escrita = segundos(t);
    p.cpu = cpuSegundos() - cpu;
    return p;
}

struct Medida {
    double run = 0;
    double cpuRun = 0;
    Piso chao;
    long memoriaAntes = 0;
    long memoriaRun = 0;
    long picoProprio = 0;   // the run's own peak (kB), 0 where the system gives none
    // The engine's own memory for the database at its highest (MB): in use, and allocated.
    double motorUsado = 0;
    double motorMaximo = 0;
    qint64 maiorArquivo = 0;
    QString nomeMaior;
    qint64 arquivos = 0;
    QString falha;
    QStringList escritores;   // each writer's time
};

Medida mede(platform::Database &db, const Exportacao &e, const QString &pasta)
{
    Medida m;
    std::map<QString, qint64> antes;
    for (const QString &tabela : e.estagio)
        antes[tabela] = contaLinhas(db, tabela);
    QString saida = QDir(pasta).filePath(u"saida"_s);
    RespostasSim respostas;
    m.memoriaAntes = picoMemoriaKb();
    temposDosEscritores().clear();
    reiniciaPico();
    long picoEscritores = 0;
    const double cpu = cpuSegundos();
    QElapsedTimer t;
    t.start();
    try {
        saida = e.executa(db, saida);
    } catch (const std::exception &erro) {
        m.falha = QString::fromUtf8(erro.what());
    }
    m.run = segundos(t);
    m.cpuRun = cpuSegundos() - cpu;
    m.escritores = temposDosEscritores();
    m.memoriaRun = picoMemoriaKb();
    // The writers reset the mark each: the run's peak is the highest of theirs and the rest.
    for (const QString &escritor : m.escritores)
        picoEscritores = std::max(picoEscritores, long(escritor.section(u' ', 3, 3).toDouble() * 1024));
    m.picoProprio = std::max(picoEscritores, picoDesdeReinicioKb());
    platform::Query motor = db.query(u"SELECT MON$MAX_MEMORY_USED, MON$MAX_MEMORY_ALLOCATED "
                                     "FROM MON$MEMORY_USAGE WHERE MON$STAT_GROUP = 0"_s);
    if (motor.exec().next()) {
        m.motorUsado = motor.value(0).toDouble() / 1048576.0;
        m.motorMaximo = motor.value(1).toDouble() / 1048576.0;
    }
    QDirIterator it(saida, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        ++m.arquivos;
        if (f.size() > m.maiorArquivo) {
            m.maiorArquivo = f.size();
            m.nomeMaior = f.fileName();
        }
    }
    std::map<QString, qint64> gravadas;
    for (const QString &tabela : e.estagio) {
        const qint64 novas = contaLinhas(db, tabela) - antes[tabela];
        if (novas > 0)
            gravadas[tabela] = novas;
    }
    m.chao = piso(db, e, gravadas, QDir(pasta).filePath(u"piso"_s));
    return m;
}

int geraBanco(int n, const QString &arquivo)
{
    platform::Database db(u"bench_gera"_s);
    GeradorMesSim g;
    g.documentos = n;
    schema::createDatabase(db, arquivo, schema::Content::WithDemoData,
                           [&](platform::Database &banco) { GeraMesSim(banco, g); });
    return 0;
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == u"--gera"_s)
        return geraBanco(args[2].toInt(), args[3]);
    const int n = args.size() > 1 ? args[1].toInt() : 10000;
    const auto opcao = [&](const QString &nome) {
        const qsizetype i = args.indexOf(nome);
        return i > 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    const int vezes = std::max(1, opcao(u"--repete"_s).isEmpty() ? 1 : opcao(u"--repete"_s).toInt());
    const QStringList so = opcao(u"--so"_s).split(u',', Qt::SkipEmptyParts);
    std::vector<Exportacao> lista;
    for (Exportacao &e : exportacoes())
        if (so.isEmpty() || so.contains(e.nome, Qt::CaseInsensitive))
            lista.push_back(std::move(e));

    QTemporaryDir dir;
    qputenv("VARNEO_ROOT", QDir(dir.path()).filePath(u"raiz"_s).toLocal8Bit());
    QElapsedTimer t;
    t.start();
    const QString banco = opcao(u"--banco"_s);
    const QString original = !banco.isEmpty() ? banco : QDir(dir.path()).filePath(u"MES.FDB"_s);
    // The month is generated by a process of its own, so that the peak memory is the runs'.
    if (banco.isEmpty()
        && QProcess::execute(app.applicationFilePath(), {u"--gera"_s, QString::number(n), original}) != 0) {
        std::fprintf(stderr, "a geração do mês falhou\n");
        return 1;
    }
    const double geracao = segundos(t);

    // Per export, its measurements.
    std::vector<std::vector<Medida>> medidas(lista.size());
    for (int i = 1; i <= vezes; ++i) {
        const QString arquivo = QDir(dir.path()).filePath(u"BENCH%1.FDB"_s.arg(i));
        if (!QFile::copy(original, arquivo)) {
            std::fprintf(stderr, "não foi possível copiar %s\n", qPrintable(original));
            return 1;
        }
        {
            platform::Database db(u"bench%1"_s.arg(i));
            platform::ConnectionSettings s;
            s.database = arquivo;
            s.userName = u"SYSDBA"_s;
            db.configure(s);
            for (std::size_t k = 0; k < lista.size(); ++k) {
                const QString pasta = QDir(dir.path()).filePath(u"medida%1/%2"_s.arg(i).arg(lista[k].nome));
                medidas[k].push_back(mede(db, lista[k], pasta));
                QDir(pasta).removeRecursively();
                if (vezes > 1)
                    std::fprintf(stderr, "medida %d de %d, %s: exportação %.2f s, piso %.2f s\n", i, vezes,
                                 qPrintable(lista[k].nome), medidas[k].back().run, medidas[k].back().chao.total());
            }
        }
        QFile::remove(arquivo);
    }

    std::printf("N=%d  (dados gerados em %.1f s; %d medida%s, cada exportação seguida do seu piso; "
                "a mediana das razões dos pares)\n",
                n, geracao, vezes, vezes > 1 ? "s" : "");
    std::printf("  %-8s %10s %10s %7s %7s  %s\n", "", "exportação", "piso", "razão", "cpu", "linhas e memória");
    for (std::size_t k = 0; k < lista.size(); ++k) {
        const std::vector<Medida> &ms = medidas[k];
        std::vector<Par> pares;
        for (const Medida &x : ms)
            pares.push_back({x.run, x.chao.total(), x.cpuRun, x.chao.cpu});
        const Medianas med = medianas(pares);
        const Medida &run = ms[parDaMediana(pares)];
        const Piso &chao = run.chao;
        const Medida &primeira = ms.front();
        long picoProprio = 0;
        double motorUsado = 0;
        double motor = 0;
        for (const Medida &x : ms) {
            picoProprio = std::max(picoProprio, x.picoProprio);
            motorUsado = std::max(motorUsado, x.motorUsado);
            motor = std::max(motor, x.motorMaximo);
        }
        std::printf("  %-8s %10.2f %10.2f %7.2f %7.2f  lidas %lld, gravadas %lld, %lld arquivos; "
                    "pico de memória antes %.1f MB, depois %.1f MB, o da exportação só %.1f MB "
                    "(o motor do banco: em uso até %.1f MB, alocada até %.1f MB); "
                    "maior arquivo %s %.1f MB\n",
                    qPrintable(lista[k].nome), med.run, med.piso, med.razao, med.razaoCpu,
                    static_cast<long long>(chao.linhasLidas), static_cast<long long>(chao.linhasGravadas),
                    static_cast<long long>(primeira.arquivos), primeira.memoriaAntes / 1024.0,
                    primeira.memoriaRun / 1024.0, picoProprio / 1024.0, motorUsado, motor,
                    qPrintable(primeira.nomeMaior), primeira.maiorArquivo / 1048576.0);
        std::printf("  %-8s pares: %s\n", "", qPrintable(descrevePares(pares)));
        std::printf("  %-8s piso: leitura %.2f s, inserções e arquivos %.2f s\n", "", chao.leitura, chao.escrita);
        if (!run.escritores.isEmpty())
            std::printf("  %-8s escritores: %s\n", "", qPrintable(run.escritores.join(u", "_s)));
        if (!primeira.falha.isEmpty())
            std::printf("  %-8s falha: %s\n", "", qPrintable(primeira.falha));
    }
    std::fflush(stdout);
    return 0;
}
