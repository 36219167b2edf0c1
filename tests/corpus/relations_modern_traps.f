C     RELATIONAL OPERATORS WHERE A REWRITE TO SYMBOLS IS EASY TO GET
C     WRONG: NEXT TO NUMBERS WITH DOTS (1.GT.2., X.LT..5), WRITTEN WITH
C     BLANKS, IN ANY CASE, AND THEIR LETTERS INSIDE CHARACTER AND
C     HOLLERITH CONSTANTS, FORMAT STATEMENTS AND COMMENTS (X.EQ.Y).
      SUBROUTINE RELTRP(X,Y,N,L)
      REAL X,Y
      INTEGER N
      LOGICAL L(12)
      CHARACTER*12 S
      INTEGER H(2)
      DATA H /4H.EQ.,4H.LT./
      L(1)=1.GT.2.
      L(2)=X.LT..5
      L(3)=1..GE.X
      L(4)=X.LE.1.E5.AND.Y.GE..5E-1
      L(5)=N.EQ.-1.OR.N.NE.+2
      L(6)=X . LT . Y
      L(7)=X.ne.Y.and..not.(x.Eq.y)
      L(8)=(X+1.).GT.(Y-2.).EQV..TRUE.
      L(9)=N.EQ.1.NEQV.N.EQ.2
      L(10)=X.GE.1E2 .OR. X.LE.-1D0
      S='X.EQ.Y.LT.Z'
      IF(S.EQ.'A.NE.B') S='.GE.'
      L(11)=S(1:4).EQ.'.LE.'
      L(12)=.FALSE.
      IF (N .GT. 0 .AND. N .LT. 10) THEN
         WRITE(*,100) N, S
      ELSE IF (N.EQ.0) THEN
         WRITE(*,200) H
      END IF
  100 FORMAT(' N.GT.0: ',I5,1X,A)
  200 FORMAT(6H X.EQ., 2A4)
      END
C     THE SAME IN LOWER AND MIXED CASE
      logical function inrng(x, lo, hi)
      real x, lo, hi
      inrng = x.ge.lo .and. X.Le.Hi
      if (lo.gt.hi) then
         inrng = .false.
      else if (x .eq. 0.) then
         inrng = .true.
      end if
      end
