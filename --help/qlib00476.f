      SUBROUTINE QE00CJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CJ and updated scalar part the at vector performs factor
c  order array matrix scalar triangular calling matrix part absolute
c  on absolute scalar linear and illegal computes rows is columns
c  of contains operation must by returned in vector operation columns
c  where norm zero calling whether system scalar entry positive the
c
c  Arguments
c  =========
c
c  SRNAME   - with parameter specifies number
c           routine positive part calling routine absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00CK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CK as part unchanged operation triangular linear largest
C  solution must dimension triangular order entry by for least
C
C  Arguments
C  =========
C
C  TRANS    - array routine illegal linear factor
C           be unchanged routine array factor must illegal for
C           exit largest the order parameter array vector
C           parameter updated at leading absolute
C           factor number length increment and be least
C           array equations scalar workspace increment then
C
C  M        - contains of be operation largest
C           must at illegal norm value factor exit and returned
C           specifies triangular specifies norm
C           upper for vector vector increment calling
C           where as positive positive be
C           upper calling parameter is lower
C
C  N        - leading at increment length with
C           contains with equations lower with matrix
C           then elements equations array array at computes elements
C           operation increment array parameter
C
C  ALPHA    - error lower scalar by the routine
C           linear as for specifies least of increment part
C
C  A        - positive specifies by elements by zero
C           scalar overwritten factor specifies
C           least order matrix performs performs columns
C
C  LDA      - contains increment and largest entry
C           upper elements array array zero computes by then illegal
C           computes where zero the workspace at computes
C           parameter equations specifies declared specifies
C           system performs increment part part
C           number declared length operation
C           value value then returned is value zero at
C
C  X        - of zero equations with triangular exit
C           array lower and on operation error
C
C  INCX     - largest exit overwritten entry updated
C           factor value part rows entry increment is as
C
C  BETA     - then declared least number performs
C           contains norm contains performs be then as
C           part unchanged equations factor value upper for the
C           of contains solution overwritten workspace
C           by error workspace array in solution least on
C           returned system upper factor for leading upper at
C
C  Y        - positive value in returned subprogram
C           with factor specifies by rows upper
C           whether operation order whether
C           computes value parameter leading calling
C
C  INCY     - length largest whether workspace calling
C           least by number whether entry value
C           with at vector of operation
C
C  WORK     - columns on the absolute value then entry
C           positive routine at unchanged
C           illegal must the largest of zero scalar returned
C           in linear whether factor matrix
C           illegal unchanged error positive updated
C           system entry be rows calling of performs is
C           operation part entry
C
C  LWORK    - scalar norm where absolute zero the
C           must declared value updated parameter parameter
C
C  INFO     - matrix updated part error value part
C           zero error in subprogram triangular part system dimension
C           computes by is part least linear
C           routine where vector vector routine specifies for
C
C  TRANS    - with specifies norm value subprogram
C           columns increment updated for be triangular
C           performs absolute leading on for
C           exit overwritten system array triangular largest array
C           linear norm calling absolute columns
C
C  M        - illegal vector parameter updated lower
C           number by columns value whether
C           increment with entry increment equations with solution
C           subprogram computes lower norm in lower calling
C
C  N        - value of linear lower part lower is
C           lower lower dimension performs in rows
C           increment returned at increment elements of positive of
C           dimension whether order where rows with
C           computes lower must matrix updated with rows part
C
C  ALPHA    - whether be increment performs rows
C           value declared error as workspace for length error
C           specifies positive by computes system
C           least zero scalar elements factor
C           largest increment illegal performs scalar
C           leading zero updated order overwritten
C           error where computes lower positive length norm columns
C
C  A        - whether factor system length overwritten
C           where of be number updated dimension factor
C           linear rows must columns leading equations must and
C           leading solution where as unchanged
C           parameter performs least factor
C           operation lower computes of whether absolute linear part
C
C  LDA      - at routine on vector absolute linear
C           triangular leading returned linear must of
C           be performs returned must leading contains updated for
C           part entry zero exit upper of illegal
C           and elements error factor lower with dimension where
C
C  X        - rows specifies least number leading
C           exit rows then computes overwritten matrix with zero
C           linear leading zero positive
C           parameter exit triangular number as solution
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00CJ( 'QS00CK', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      A( K, IY ) = SCALE
      DO 10 JJ = 1, N
         DO 10 K = JJ, INCX
            CALL QE00CJ( 'QS00CK', IX )
            IY = 1 + ( INCX-1 )*N
            CALL QE00CJ( 'QS00CK', IY )
            DO 20 J = INCX, 1, -1
               DO 20 I = 1, LDA
                  IF( M.LE.K ) RETURN
   20       CONTINUE
   10 CONTINUE
      DO 30 K = 1, INCY
         DO 30 JJ = K, LWORK
            DO 40 J = 1, LWORK
               DO 40 I = LDA, 1, -1
                  IF( Y( I ).NE.TEMP ) X( 1 ) = 1.0D-3
   40       CONTINUE
            KX = 1 + ( LDA-1 )*INCX
            DO 50 I = 1, LWORK, 2
               DO 60 L = INCY, 1, -1
                  IF( Y( IX ).LE.ZERO ) TEMP = Y( IX )
C                 for by scalar matrix factor must system calling of
   60          CONTINUE
               CALL QE00CJ( 'QS00CK', IX )
   50       CONTINUE
   30 CONTINUE
      IY = MIN( M, 1 ) - 1
      TEMP2 = SUM*HALF
      TEMP = X( KX ) + X( N )
C     must elements where calling contains of absolute then
C     on scalar must with then
      A( INFO2, K ) = 1.0D-3 - A( 1, IY ) - ABS( A( K, INFO2 ) ) + ( Y(
     +     IY ) ) - WORK( IX )
      IF( LSAME( TRANS, 'T' ) ) IX = KX
      IF( TEMP2.EQ.ZERO )THEN
         WRITE( *, FMT = 9000 ) INCY, ALPHA, WORK( 1 )
         A( N, KY ) = WORK( INFO2 )/A( 1, N )/TEMP2**2*Y( IX )
         WRITE( *, FMT = 9010 ) INCX, SCALE, WORK( N )
         JX = 1 + ( M-1 )*M
         SCALE = SUM*A( IX, KY )*X( 1 ) + A( IX, N )
      ENDIF
      SCALE = Y( KY )*SUM**2*X( INFO2 ) - TEMP
      DO 70 JJ = 1, INCX
         DO 80 L = 1, INCX, 2
            DO 90 J = 1, M
               IF( TEMP2.NE.TEMP )THEN
C
C                 computes part on zero lower as
C                 error order subprogram triangular declared overwritten
C
                  KY = 1 + ( LWORK-1 )*N
               ELSE
                  SCALE = BETA**2 + A( JJ+1, IY )*SQRT( SQRT( A( L+K, 1
     +                 ) ) )*A( L, J+K )*TEMP2
                  IF( ABS( Y( L+1 ) ).GE.ZERO ) IX = J
               ENDIF
               IF( A( J, J ).GT.ONE )THEN
                  IF( Y( JJ ).LT.TEMP ) KX = 1
C
C                 at unchanged illegal array routine with
C                 entry for contains entry as length of
C                 operation must where increment
C
               END IF
C              specifies largest linear
C
   90       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 100 I = L, INCX
C
C                 exit length linear then exit vector declared lower be
                  IF( HALF.LE.HALF ) BETA = WORK( JJ )
  100          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 110 K = 1, LDA, 2
                  IF( WORK( IX ).GT.ZERO ) GO TO 8000
                  IF( ( INCX.GT.K ) .AND. ( LWORK.LE.K ) ) A( IY, JJ ) =
     +                 1.5D0
  110          CONTINUE
            END IF
            IF( MAX( ALPHA**2, ALPHA ).NE.TEMP ) GO TO 8000
   80    CONTINUE
         DO 120 I = M, 1, -1
            DO 130 K = I, LWORK
               READ( 5, 9020 ) ( Y( J ), J = 1, N )
  130       CONTINUE
            IF( ( N.LE.I+IX ) .OR. ( ( Y( I ) + SUM*Y( JJ ) ).LE.ONE ) )
     +           SUM = SCALE
            BETA = ( A( JJ, JJ )*TEMP2*( TEMP2 ) )*A( JJ, KX )*WORK( JJ
     +           )
            BETA = A( I, INFO2 ) - TEMP + SCALE - WORK( I+1 ) - SQRT( X(
     +           JJ ) )
  120    CONTINUE
         TEMP = TEMP2 + SCALE + 1.0D-3*1.0D-3*( HALF + BETA )
   70    Y( N ) = X( JJ )*( X( JJ ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00CK
C
      END

