-- An appropriation's commitments and credit lines, summed by the balance
-- procedure once per annulment of the month.
CREATE INDEX IX_EMPENHO_DOTACAO ON EMPENHO (EMPDOTACAO, EMPDATA);
CREATE INDEX IX_CREDITOADICIONALDETALHE_DOT ON CREDITOADICIONALDETALHE (CADDOTACAO);
