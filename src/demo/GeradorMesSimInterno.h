#pragma once
// The month generator's shared parts: the insertion of rows, the registration
// numbers, the demo municipality's structure and budget, and the generator
// whose phases the GeradorMesSim*.cpp and Gerador*.cpp files define.
#include "GeradorMesSim.h"

#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/core/SimSiafic.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <map>
#include <tuple>
#include <vector>

namespace gerador_mes {

// --- Insertion: one prepared statement per table ----------------------------------

class Insercao {
public:
    // colunas: the column names separated by commas.
    Insercao(platform::Database &db, const QString &tabela, const QString &colunas)
        : m_colunas(aparadas(colunas.split(u',', Qt::SkipEmptyParts))), m_q(db.query(comando(tabela, m_colunas)))
    {
        for (int i = 0; i < colunas.size(); ++i)
            m_nomes << QStringLiteral("V%1").arg(i);
    }

    void linha(const QVariantList &valores)
    {
        if (valores.size() != m_colunas.size())
            throw VarneoError(QStringLiteral("Gerador: %1 valores para %2 colunas (%3)")
                                  .arg(valores.size())
                                  .arg(m_colunas.size())
                                  .arg(m_colunas.join(u',')));
        for (int i = 0; i < valores.size(); ++i)
            m_q.bind(m_nomes[i], valores[i]);
        m_q.exec();
    }

private:
    static QStringList aparadas(QStringList colunas)
    {
        for (QString &c : colunas)
            c = c.trimmed();
        return colunas;
    }

    static QString comando(const QString &tabela, const QStringList &colunas)
    {
        QStringList marcas;
        for (int i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral(":V%1").arg(i);
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    }

    QStringList m_colunas;
    QStringList m_nomes;
    platform::Query m_q;
};

inline QVariant dinheiro(qint64 centavos) { return QVariant::fromValue(Currency::fromUnits(centavos * 100)); }
inline const QVariant Nulo;

// The code after the highest of a table's column (1 for an empty table), for
// rows added after the generated month.
inline qint64 proximoCodigo(platform::Database &db, const char *coluna, const char *tabela)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                         .arg(QLatin1String(coluna), QLatin1String(tabela)))
        .toLongLong();
}

inline QString zeros(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QChar(u'0')); }

// A commitment's number (EMPNUMERO): eight digits, the code's seven with a 0
// after the first four, so that numbers stay distinct in a return that drops
// the fifth character.
inline QString numeroEmpenho(qint64 codigo)
{
    const QString sete = zeros(codigo, 7);
    return sete.left(4) + u'0' + sete.mid(4);
}

// Check digits of the federal registration numbers.
inline QString cpfDe(qint64 base)
{
    QString d = zeros(base % 1000000000, 9);
    for (int k = 0; k < 2; ++k) {
        int soma = 0;
        const int n = d.size();
        for (int i = 0; i < n; ++i)
            soma += (d[i].digitValue()) * (n + 1 - i);
        const int resto = soma % 11;
        d += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return d;
}

inline QString cnpjDe(qint64 base)
{
    QString d = zeros(base % 100000000, 8) + QStringLiteral("0001");
    static const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int k = 0; k < 2; ++k) {
        const int *p = k == 0 ? p1 : p2;
        int soma = 0;
        for (int i = 0; i < d.size(); ++i)
            soma += d[i].digitValue() * p[i];
        const int resto = soma % 11;
        d += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return d;
}

// A state registration of Ceará: "06", six digits and the check digit.
inline QString cgfDe(qint64 base)
{
    QString d = QStringLiteral("06") + zeros(base % 1000000, 6);
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += d[i].digitValue() * (9 - i);
    const int dv = 11 - soma % 11;
    return d + QString::number(dv >= 10 ? 0 : dv);
}

// --- The municipality's structure ------------------------------------------------

struct Unidade {
    const char *orgao;
    const char *codigo;
    const char *nome;
    const char *tipo;      // UNDTIPOUNIDADEADM
    int governo;
    int gestora;
    const char *funcao;
    const char *subfuncao;
    const char *programa;
    const char *fontes;    // space-separated source codes of its appropriations
};

inline const Unidade Unidades[] = {
    {"01", "01", "Câmara Municipal de Serra Azul do Norte", "02", 2, 99, "01", "031", "0001", "1500000000"},
    {"02", "01", "Gabinete do Prefeito", "03", 1, 1, "04", "122", "0002", "1500000000"},
    {"03", "01", "Secretaria de Administração e Finanças", "03", 1, 1, "04", "123", "0003",
     "1500000000 1750000000 1751000000"},
    {"04", "01", "Fundo Municipal de Educação", "03", 1, 2, "12", "361", "0004",
     "1500100100 1540107000 1540000000 1550000000"},
    {"05", "01", "Fundo Municipal de Saúde", "03", 1, 3, "10", "301", "0005", "1500100200 1600000000"},
};

struct Gestora {
    int codigo;
    const char *nome;
};
inline const Gestora Gestoras[] = {
    {1, "Prefeitura Municipal de Serra Azul do Norte"},
    {2, "Fundo Municipal de Educação de Serra Azul do Norte"},
    {3, "Fundo Municipal de Saúde de Serra Azul do Norte"},
    {99, "Câmara Municipal de Serra Azul do Norte"},
};

struct Fonte {
    const char *codigo;
    const char *nome;
};
inline const Fonte Fontes[] = {
    {"1500000000", "Recursos não Vinculados de Impostos"},
    {"1500100100", "Receitas de Impostos e de Transferência de Impostos - Educação"},
    {"1500100200", "Receitas de Impostos e de Transferência de Impostos - Saúde"},
    {"1540000000", "Transferências do FUNDEB - Impostos e Transferências de Impostos"},
    {"1540107000", "Transferências do FUNDEB - Profissionais da Educação Básica"},
    {"1550000000", "Transferência do Salário-Educação"},
    {"1600000000", "Transferências Fundo a Fundo de Recursos do SUS"},
    {"1750000000", "Recursos da Contribuição de Intervenção no Domínio Econômico - CIDE"},
    {"1751000000", "Recursos da Contribuição para o Custeio do Serviço de Iluminação Pública - COSIP"},
};

struct Elemento {
    const char *codigo;
    const char *nome;
    const char *pcasp;   // the expense's PCASP event
    const char *nota;    // the invoice of its liquidations: "M" electronic goods, "S" verified service
    bool pessoaFisica;   // its creditors are people
};
inline const Elemento Elementos[] = {
    {"33903000", "Material de Consumo", "332110100", "M", false},
    {"33903900", "Outros Serviços de Terceiros - Pessoa Jurídica", "332310100", "S", false},
    {"33903600", "Outros Serviços de Terceiros - Pessoa Física", "332310200", "S", true},
    {"44905200", "Equipamentos e Material Permanente", "123110100", "M", false},
};

// The goods and services the invoices list, with their units of measure.
struct ItemDespesa {
    const char *nome;
    const char *ncm;
    int unidade;
};
inline const char *const UnidadesMedida[] = {"UNIDADE", "CAIXA", "HORA", "SERVIÇO"};
inline const ItemDespesa ItensDespesa[] = {
    {"Papel A4 75g resma com 500 folhas", "48025610", 2},
    {"Cartucho de toner para impressora laser", "84439933", 1},
    {"Manutenção preventiva de equipamentos", "00000000", 4},
    {"Serviço de limpeza e conservação predial", "00000000", 3},
    {"Computador de mesa completo", "84714100", 1},
    {"Cadeira giratória com braços", "94013000", 1},
    {"Execução de obra de engenharia", "00000000", 4},   // the works' tenders
};

// The payroll's element: one appropriation of the administration, liquidated
// once a month against the imported payroll sheet.
inline const Elemento ElementoFolha = {"31901100", "Vencimentos e Vantagens Fixas - Pessoal Civil", "311110101", "", true};
// The works' element: one appropriation of the administration, committed
// by measurement of the works begun in the month.
inline const Elemento ElementoObra = {"44905100", "Obras e Instalações", "123210601", "S", false};
// The per diems' element: one appropriation of the administration.
inline const Elemento ElementoDiaria = {"33901400", "Diárias - Civil", "332910100", "", true};
inline const int UnidadeFolha = 2;   // Secretaria de Administração e Finanças
inline const int AgentesFolha = 10;
inline const int AgentesFolhaCamara = 4;   // the câmara's own sheet, of its own unit

// One agent's pay in the month's sheet, in cents.
inline qint64 salario(int agente) { return 320000 + agente * 15500; }

// The accounting plan's accounts the month moves, besides the withheld tax's.
struct ContaPcasp {
    const char *codigo;
    const char *titulo;
    const char *natureza;
};
inline const char *const ContaBanco = "111111902";
// The columns of a public agent as the payroll import stages it.
inline const char *const ColunasAgentePublico =
    "AP_TIPO_DOCUMENTO, AP_CODIGO_MUNICIPIO, AP_EXERCICIO, AP_CODIGO_ORGAO, AP_CODIGO_UNIDADE, AP_CPF, "
    "AP_FORMA_INGRESSO, AP_TIPO_RELACAO, AP_EXP_NOMEACAO, AP_TIPO_EXP_NOEMEACAO, AP_DATA_EXPEDIENTE, AP_DATA_POSSE, "
    "AP_MATRICULA, AP_SITUACAO, AP_REGIME_JURIDICO, AP_REGIME_PREV, AP_CBO, AP_TIPO_CARGO, AP_CARGA_HARARIA, AP_NOME, "
    "AP_SEXO, AP_DATA_NASCIMENTO, AP_DATA_REFERENCIA, AP_COMPETENCIA, GOVERNO, TPENVIO";
inline const char *const ContaFornecedores = "213110101";
inline const char *const ContaPessoal = "211110101";
inline const char *const ContaIss = "218810101";
inline const char *const ContaInss = "218810102";
inline const char *const ContaReceita = "421110101";
inline const ContaPcasp ContasPcasp[] = {
    {ContaBanco, "Bancos Conta Movimento - Demais Contas", "D"},
    {ContaFornecedores, "Fornecedores e Contas a Pagar Nacionais a Curto Prazo", "C"},
    {ContaPessoal, "Salários, Remunerações e Benefícios a Pagar", "C"},
    {ContaReceita, "Impostos e Transferências Correntes", "C"},
    {"332110100", "Material de Consumo", "D"},
    {"332310100", "Serviços de Terceiros - Pessoa Jurídica", "D"},
    {"332310200", "Serviços de Terceiros - Pessoa Física", "D"},
    {"123110100", "Máquinas, Aparelhos, Equipamentos e Ferramentas", "D"},
    {"311110101", "Vencimentos e Salários", "D"},
    {"123210601", "Obras em Andamento", "D"},
    {ContaInss, "INSS Retido - RGPS", "C"},
    {"332910100", "Diárias", "D"},
};

struct NaturezaReceita {
    const char *codigo;
    const char *nome;
    const char *fonte;
    int partes;   // share of the revenue forecast, in hundredths
};
inline const NaturezaReceita Receitas[] = {
    {"1112500100", "Imposto sobre a Propriedade Predial e Territorial Urbana - Principal", "1500000000", 10},
    {"1114511100", "Imposto sobre Serviços de Qualquer Natureza - Principal", "1500000000", 10},
    {"1711511100", "Cota-Parte do Fundo de Participação dos Municípios - Principal", "1500000000", 30},
    {"1711511101", "Cota-Parte do FPM - Educação", "1500100100", 10},
    {"1711511102", "Cota-Parte do FPM - Saúde", "1500100200", 10},
    {"1751500100", "Transferências do FUNDEB - Principal", "1540107000", 10},
    {"1751500200", "Transferências do FUNDEB - Complementação", "1540000000", 4},
    {"1715500100", "Transferência do Salário-Educação - Principal", "1550000000", 4},
    {"1713500100", "Transferências de Recursos do SUS - Principal", "1600000000", 8},
    {"1722530100", "Cota-Parte da CIDE - Principal", "1750000000", 2},
    {"1240000100", "Contribuição para o Custeio do Serviço de Iluminação Pública - Principal", "1751000000", 2},
};

// An action's sequence, numbered over the table: each unit's two in turn.
inline QString numeroAcao(const Unidade &u, int acao)
{
    return QString::number(int(&u - Unidades) * 2 + acao).rightJustified(3, u'0');
}

// The action's identification: organ, unit, function, subfunction, program, type and number.
inline QString identificacao(const Unidade &u, const QString &projeto)
{
    return QString::fromLatin1(u.orgao) + QString::fromLatin1(u.codigo) + QString::fromLatin1(u.funcao)
           + QString::fromLatin1(u.subfuncao) + QString::fromLatin1(u.programa) + QStringLiteral("2") + projeto;
}

// One source of an appropriation: the appropriation's short number (one per
// unit, action and element) and its row by source.
struct Dotacao {
    int reduzido;
    int porFonte;   // DPFCOD
    const Unidade *unidade;
    const Elemento *elemento;
    QString fonte;
    QString projeto;
    qint64 empenhado = 0;   // cents committed in the month
};

class Gerador {
public:
    Gerador(platform::Database &db, const GeradorMesSim &g) : db(db), g(g), n(std::max(0, g.documentos)) {}

    void executa()
    {
        monta();
        platform::inTransaction(db, [&] {
            registros();
            orcamento();
        });
        // The yearly submission refuses a year with a locked month: it goes first.
        envioOrcamento();
        cadastrosDeJaneiro();
        razoesOrcamentariosAnteriores();
        platform::inTransaction(db, [&] {
            fechamentos();
            documentos();
            receitas();
            anulacoesReceita();
            folha();
            pagamentoFolha();
            estornosExtra();
            anulacoesReceitaExtra();
            transferenciasBancarias();
            licitacoes();
            parcerias();
            obras();
            estornos();
            restosAPagar();
            convenios();
            diarias();
            creditos();
            creditosEspeciais();
            transferenciasDeFonte();
            origensDeRecurso();
            balancete();
            cadastrosEcontas();
        });
    }

private:
    QDate dia(int i) const { return QDate(g.exercicio, g.mes, 1 + i % 28); }
    // The accounts were opened at the start of 2010, or of an earlier exercise.
    QDate aberturaContas() const { return g.exercicio < 2010 ? QDate(g.exercicio, 1, 2) : QDate(2010, 1, 4); }
    QDate inicioAno() const { return QDate(g.exercicio, 1, 1); }
    // The 2009 window's database is the prefeitura's alone: the câmara, which
    // sends its own SIM from its own, has its budget lines there but no
    // documents.
    bool camaraSemDocumentos() const { return g.entidadeUnica && g.exercicio <= 2009; }
    // The 2009 checker sums the annulments alone of the special and
    // extraordinary credits against the lines they open.
    bool creditosPorAnulacao() const { return g.exercicio <= 2009; }
    // The ordinary appropriation of the i-th document of the month (commitment or remains).
    int dotacaoDoDocumento(int i) const { return semCamara + i % (ordinarias - semCamara); }
    QDate inicioMes() const { return QDate(g.exercicio, g.mes, 1); }
    // The i-th creditor that is a company.
    int juridica(int i) const { return primeiroCredor + i % juridicas; }

    // The appropriations and what the month commits on each.
    void monta()
    {
        // Each row by source is numbered in turn; the first of a unit, action
        // and element gives the appropriation its short number, and the
        // key's other sources are rows by source of that appropriation.
        int reduzido = 1;
        std::map<std::tuple<const Unidade *, QString, const Elemento *>, int> porChave;
        for (const Unidade &u : Unidades) {
            int k = 0;
            for (const QString &fonte : QString::fromLatin1(u.fontes).split(u' ')) {
                for (const Elemento &e : Elementos) {
                    Dotacao d;
                    d.porFonte = reduzido++;
                    d.unidade = &u;
                    d.elemento = &e;
                    d.fonte = fonte;
                    // The sources of a unit share its two actions.
                    d.projeto = numeroAcao(u, 1 + (k++ % 2));
                    d.reduzido = porChave.try_emplace({&u, d.projeto, &e}, d.porFonte).first->second;
                    dotacoes.push_back(d);
                }
            }
        }
        ordinarias = int(dotacoes.size());
        while (camaraSemDocumentos() && semCamara < ordinarias && dotacoes[semCamara].unidade->governo == 2)
            ++semCamara;
        for (int i = 0; i < n; ++i) {
            Dotacao &d = dotacoes[dotacaoDoDocumento(i)];
            d.empenhado += valorEmpenho(i);
            if (pago(i))
                pagoPorUnidade[d.unidade] += valorEmpenho(i);
        }
        Dotacao obras;
        obras.reduzido = obras.porFonte = reduzido++;
        obras.unidade = &Unidades[UnidadeFolha];
        obras.elemento = &ElementoObra;
        obras.fonte = QStringLiteral("1500000000");
        obras.projeto = numeroAcao(Unidades[UnidadeFolha], 1);
        for (int w = 0; w < obrasDoMes(); ++w)
            obras.empenhado += medicao(w);
        dotacaoObras = int(dotacoes.size());
        dotacoes.push_back(obras);
        Dotacao diarias = obras;
        diarias.reduzido = diarias.porFonte = reduzido++;
        diarias.elemento = &ElementoDiaria;
        diarias.empenhado = 0;
        for (int k = 0; k < diariasDoMes(); ++k)
            diarias.empenhado += valorDiarias(k);
        pagoPorUnidade[diarias.unidade] += diarias.empenhado;
        dotacaoDiarias = int(dotacoes.size());
        dotacoes.push_back(diarias);
        // The payrolls: the prefeitura's, then the câmara's, each of its own
        // agents (the câmara's registration numbers repeat the prefeitura's).
        const FolhaDoMes doGoverno[] = {
            {0, n + 1, AgentesFolha, 123456700LL, PrimeiroMovimentoDespesaExtra + 1, 1},
            {0, n + 2 + obrasDoMes() + diariasDoMes(), AgentesFolhaCamara, 123457700LL, PrimeiroMovimentoDespesaExtra + 2, 2},
        };
        for (FolhaDoMes f : doGoverno) {
            if (g.entidadeUnica && f.liquidacaoFolha != 1)
                continue;
            Dotacao folha;
            folha.reduzido = folha.porFonte = reduzido++;
            folha.unidade = f.liquidacaoFolha == 1 ? &Unidades[UnidadeFolha] : &Unidades[0];
            folha.elemento = &ElementoFolha;
            folha.fonte = QStringLiteral("1500000000");
            folha.projeto = numeroAcao(*folha.unidade, 1);
            folha.empenhado = totalFolha(f);
            f.dotacao = int(dotacoes.size());
            dotacoes.push_back(folha);
            folhas.push_back(f);
        }
        // The câmara's works, on an appropriation of its own unit.
        if (g.entidadeUnica)
            return;
        Dotacao obrasCamara = obras;
        obrasCamara.reduzido = obrasCamara.porFonte = reduzido++;
        obrasCamara.unidade = &Unidades[0];
        dotacaoObrasCamara = int(dotacoes.size());
        dotacoes.push_back(obrasCamara);
    }

    // One payroll of the month: its appropriation, the code of its commitment,
    // liquidation and payment, its agents (the first CPF's base before them),
    // the extra-budget expense that pays its withholding over and its
    // LIQUIDACAOFOLHA code.
    struct FolhaDoMes {
        int dotacao;
        int codigo;
        int agentes;
        qint64 cpf;
        int recolhimento;
        int liquidacaoFolha;
    };
    static qint64 totalFolha(const FolhaDoMes &f)
    {
        qint64 total = 0;
        for (int a = 1; a <= f.agentes; ++a)
            total += salario(a);
        return total;
    }
    const FolhaDoMes &folhaDaPrefeitura() const { return folhas.front(); }

    // The municipal tax withheld from a payment: 5% of the services of companies.
    static qint64 retencao(const Elemento &e, qint64 centavos)
    {
        return QLatin1String(e.nota) == QLatin1String("S") && !e.pessoaFisica ? centavos * 5 / 100 : 0;
    }

    // A fifth of one commitment in twenty, among those not paid in the month.
    static qint64 anulacao(int i, qint64 centavos) { return i % 20 == 19 ? centavos / 5 : 0; }

    // Nine in ten liquidations are paid in the month.
    static bool pago(int i) { return i % 10 != 9; }
    // A quarter of one unpaid liquidation in twenty is reversed; one payment in
    // forty without tax withheld is reversed whole.
    static bool estornoLiquidacao(int i) { return i % 20 == 9; }
    static bool estornoPagamento(int i, const Elemento &e) { return i % 40 == 3 && retencao(e, valorEmpenho(i)) == 0; }
    // The account (CONCOD) of a unit.
    static int contaDe(const Unidade &u) { return int(&u - Unidades) + 1; }

    int receitasDoMes() const { return std::max(10, n / 2); }
    // A revenue nature's classification: before 2015 the twelve characters of
    // those eras' SIM columns, later its twelve digits and three of complement.
    QString classificacaoReceita(const char *codigo) const
    {
        return QString::fromLatin1(codigo) + (g.exercicio < 2015 ? QStringLiteral("00") : QStringLiteral("00000"));
    }
    // Tenders homologated in the month, one in fifty commitments; additives
    // signed in it to contracts of the year before, one in ten of those.
    int licitacoesDoMes() const { return std::max(2, n / 50); }
    // A tender's process number, "NNNN/YYYY" by its code within the exercise:
    // it fits the ten characters the e-Contas return keeps of it.
    QString numeroLicitacao(int codigo) const
    {
        return zeros(codigo, 4) + QStringLiteral("/") + QString::number(g.exercicio);
    }
    int aditivosDoMes() const { return std::max(1, licitacoesDoMes() / 10); }
    // Works begun in the month, one in a thousand commitments, each from a
    // tender and contract of its own (codes after the ordinary tenders') and
    // committed by its first measurement, a fifth of its value.
    int obrasDoMes() const { return std::max(1, n / 1000); }
    // The governos whose works the month holds: the prefeitura's, then the câmara's.
    std::vector<bool> obrasDaCamara() const { return g.entidadeUnica ? std::vector<bool>{false} : std::vector<bool>{false, true}; }
    // Commitments of the year before left to pay, one in twenty of the month's.
    int restosDoMes() const { return std::max(4, n / 20); }
    int conveniosDoMes() const { return std::max(1, n / 5000); }
    // Per diems paid in the month, one in two hundred commitments, each with its
    // commitment, liquidation and payment (codes after the works').
    int diariasDoMes() const { return std::max(1, n / 200); }
    int empenhoDaDiaria(int k) const { return n + 2 + obrasDoMes() + k; }
    static qint64 valorDiarias(int k) { return (2 + k % 3) * 18000; }   // days at 180.00
    // Decrees of additional credits in the month, one in two thousand
    // commitments, each with its pairs of supplemented and annulled lines.
    int decretosDoMes() const { return std::max(1, n / 2000); }
    static constexpr int ParesPorDecreto = 4;
    static qint64 valorCredito(int k, int j) { return 100000 + ((k * ParesPorDecreto + j) * 7907LL) % 900000; }
    int licitacaoDaObra(int w) const { return licitacoesDoMes() + 1 + w; }
    int empenhoDaObra(int w) const { return n + 2 + w; }
    // The câmara's works, as many, after the prefeitura's: the tenders' and
    // works' codes after the prefeitura's, the commitments after the câmara's
    // payroll.
    int licitacaoDaObraCamara(int w) const { return licitacaoDaObra(obrasDoMes()) + w; }
    int obraCamara(int w) const { return obrasDoMes() + 1 + w; }
    int empenhoDaObraCamara(int w) const { return n + 3 + obrasDoMes() + diariasDoMes() + w; }
    static qint64 valorObra(int w) { return 15000000 + (w * 104729LL) % 50000000; }
    static qint64 medicao(int w) { return valorObra(w) / 5; }
    // Receipts annulled whole, one in a hundred (at least one), none of the
    // agreements' slips.
    static constexpr int ReceitasPorAnulacao = 100;
    static constexpr int PrimeiraReceitaAnulada = 5;
    // The tax withheld on one payment in a hundred of those that withhold it
    // is annulled and given back to the creditor.
    static constexpr int RetencoesPorAnulacao = 100;
    // Transfers between the bank accounts of the prefeitura's managing unit,
    // one in a thousand commitments.
    int transferenciasDoMes() const { return std::max(1, n / 1000); }
    static qint64 valorTransferencia(int k) { return 200000 + (k * 5501LL) % 800000; }
    // Partnerships with civil society organisations signed in the month, one in
    // five thousand commitments.
    int parceriasDoMes() const { return std::max(1, n / 5000); }
    // Amount of the i-th receipt, in cents.
    static qint64 valorReceita(int i) { return 20000 + (i * 6007LL) % 390000; }

    // Amount of the i-th commitment, in cents.
    static qint64 valorEmpenho(int i) { return 15000 + (i * 7919LL) % 485000; }

    // Fixed amount of an appropriation: twice what the month commits on it and a round reserve.
    static qint64 valorDotacao(const Dotacao &d) { return 2 * d.empenhado + 5000000; }

    void registros();
    void orcamento();
    void fechamentos();
    void documentos();
    void receitas();
    void folha();
    void folha(const FolhaDoMes &f);
    void balancete();
    void origensDeRecurso();
    void licitacoes();   // GeradorLicitacoes.cpp
    void estornos();     // GeradorEstornos.cpp
    void obras();        // GeradorObras.cpp
    void pagamentoFolha();   // GeradorPagamentoFolha.cpp
    void pagamentoFolha(const FolhaDoMes &f);
    void restosAPagar();     // GeradorRestos.cpp
    void convenios();        // GeradorTransferencias.cpp
    void diarias();          // GeradorDiarias.cpp
    void creditos();         // GeradorCreditos.cpp
    void creditosEspeciais();   // GeradorCreditos.cpp
    void transferenciasDeFonte();   // GeradorCreditos.cpp
    void estornosExtra();    // GeradorEstornosExtra.cpp
    void anulacoesReceita();        // GeradorAnulacoesReceita.cpp
    void anulacoesReceitaExtra();   // GeradorAnulacoesExtra.cpp
    void transferenciasBancarias(); // GeradorTransferenciasBancarias.cpp
    void parcerias();               // GeradorParcerias.cpp
    void cadastrosEcontas();        // GeradorEcontas.cpp
    void envioOrcamento();
    void cadastrosDeJaneiro();
    void razoesOrcamentariosAnteriores();

    platform::Database &db;
    const GeradorMesSim &g;
    const int n;
    std::vector<Dotacao> dotacoes;   // the month's commitments', the works', per diems', payrolls', the câmara's works'
    std::vector<FolhaDoMes> folhas;   // the prefeitura's, the câmara's
    int ordinarias = 0;
    int semCamara = 0;   // the câmara's ordinary appropriations, which no document of the month uses
    int dotacaoObras = 0;   // the works' appropriation, before the payroll's
    int dotacaoObrasCamara = 0;   // the câmara's works', the last
    int dotacaoDiarias = 0;   // the per diems', after the works' 
    std::map<const Unidade *, qint64> pagoPorUnidade;   // cents
    // The month's postings outside the bank accounts, per managing unit,
    // governo, source and account: debits and credits in cents.
    struct Lancamentos {
        qint64 debito = 0, credito = 0;
        qint64 inicial = 0;   // carried from the year before, on the account's side
    };
    std::map<std::tuple<int, int, QString, QString>, Lancamentos> razao;
    void debita(const Unidade &u, const QString &fonte, const char *conta, qint64 centavos)
    {
        razao[{u.gestora, u.governo, fonte, QString::fromLatin1(conta)}].debito += centavos;
    }
    void credita(const Unidade &u, const QString &fonte, const char *conta, qint64 centavos)
    {
        razao[{u.gestora, u.governo, fonte, QString::fromLatin1(conta)}].credito += centavos;
    }
    void carrega(const Unidade &u, const QString &fonte, const char *conta, qint64 centavos)
    {
        razao[{u.gestora, u.governo, fonte, QString::fromLatin1(conta)}].inicial += centavos;
    }
    int credores = 0;
    int juridicas = 0;
    static constexpr int primeiroCredor = 100;
    static constexpr int PrimeiroMovimentoReceita = 10000000;
    static constexpr int PrimeiroMovimentoEstorno = 20000000;
    static constexpr int ContaExtraIss = 1;
    static constexpr int ContaExtraInss = 2;
    static constexpr int Inss = 92;   // the social security institute
    static constexpr int FundoNacionalSaude = 93;
    static constexpr int PrimeiroMovimentoDespesaExtra = 30000000;
    static constexpr int PrimeiroMovimentoRestos = 40000000;
    static constexpr int PrimeiroMovimentoEstornoExtra = 50000000;
    static constexpr int PrimeiroMovimentoAnulacaoExtra = 60000000;
    static constexpr int PrimeiroMovimentoAnulacaoReceita = 70000000;
    static constexpr int PrimeiroMovimentoTransferencia = 80000000;
    static constexpr int PrimeiraAnulacaoExtra = 1000000;   // MEACOD after the expense reversals'
    static constexpr int OrganizacaoSocial = 94;   // the civil society organisation of the partnerships
    static constexpr int PrimeiraParceria = 7000000;   // codes of the partnership contracts, after the additives
    static constexpr int PrimeiraFonteNova = 900000;   // DPFCOD of the sources added in the month
    static constexpr qint64 ValorTransferenciaFonte = 500000;   // cents moved to the new source
    static constexpr int ContaExtraRestos = 3;   // the remains to pay of the year before
    // The câmara's own extra-budget accounts (codes beginning with 2).
    static constexpr int ContaExtraIssCamara = 4;
    static constexpr int ContaExtraInssCamara = 5;
    static constexpr int ContaExtraRestosCamara = 6;
    // One entity's database keeps its withholdings in the entity's own accounts.
    int contaExtraIss(const Unidade &u) const
    {
        return u.governo == 2 && !g.entidadeUnica ? ContaExtraIssCamara : ContaExtraIss;
    }
    int contaExtraInss(const Unidade &u) const
    {
        return u.governo == 2 && !g.entidadeUnica ? ContaExtraInssCamara : ContaExtraInss;
    }
    static constexpr int ContaArrecadadora = 2;   // the account (index) of the Secretaria de Administração e Finanças
    static constexpr int EmpresaContabil = 90;
    static constexpr int EmpresaInformatica = 91;
    static constexpr int Engenheiro = 13;   // the municipality's engineer, in charge of the works
    static constexpr int GestorCamara = 4;   // the manager of the câmara's managing unit
    static constexpr int PrimeiroContratoAnterior = 5000000;   // codes of the year before's tenders and contracts
};

} // namespace gerador_mes
