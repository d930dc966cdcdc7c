-- The payment columns the payment notes, payment documents, payroll notes and
-- deductions read: the liquidation paid and the payroll a payment pays (its
-- competence, type and issue date).
ALTER TABLE PAGAMENTO ADD PAGLIQUIDACAO INTEGER;
ALTER TABLE PAGAMENTO ADD PAGFOLHACOMP DATE;
ALTER TABLE PAGAMENTO ADD PAGFOLHATIPO VARCHAR(2);
ALTER TABLE PAGAMENTO ADD PAGFOLHAEMI DATE;

-- The parts into which a payment is divided, with the amount each retains and
-- the extra-budget account (CEOCODIGOSEQ) that receives it.
CREATE TABLE PAGAMENTOCENTROCUSTO (
    PCCCOD INTEGER NOT NULL,
    PCCPAGAMENTO INTEGER,
    PCCRETENCAO NUMERIC(18,4),
    PCCRECEITAEXTRA INTEGER,
    CONSTRAINT PK_PAGAMENTOCENTROCUSTO PRIMARY KEY (PCCCOD)
);

-- Signatories of a managing unit by type (2: the treasurer) and term; an
-- empty end while in office.
CREATE TABLE UNIDADEGESTORAASSINATURA (
    UGACOD INTEGER NOT NULL,
    UGAUNIDADEGESTORA INTEGER,
    UGAPESSOA INTEGER,
    UGATIPO INTEGER,
    UGAINICIO DATE,
    UGAFINAL DATE,
    CONSTRAINT PK_UNIDADEGESTORAASSINATURA PRIMARY KEY (UGACOD)
);
