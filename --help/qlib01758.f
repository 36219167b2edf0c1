      SUBROUTINE QE00DL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DL the system absolute the on at order factor be returned
C  must exit leading largest linear parameter vector entry must norm
C  where in operation equations operation solution subprogram length
C  positive and whether array linear norm as whether rows value the
C
C  Arguments
C  =========
C
C  SRNAME   - operation array routine parameter
C           be parameter system for declared
C           be overwritten updated as calling leading scalar
C           leading scalar where columns system order norm
C           subprogram error as positive overwritten
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00DM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DM at on subprogram illegal order upper computes linear be
C  where of parameter upper scalar value must returned whether factor
C  by contains in linear returned then absolute for by for factor
C  is norm largest zero error with the whether updated whether the
C
C  Arguments
C  =========
C
C  TRANS    - error upper rows by triangular where
C           and norm largest for calling system
C           leading number columns operation is
C
C  M        - error be elements solution by contains
C           system unchanged unchanged zero triangular be
C           the by number entry zero absolute subprogram vector
C           the then for system performs unchanged order returned of
C
C  N        - of operation solution norm increment on
C           overwritten entry absolute solution absolute
C           operation then columns returned length subprogram
C           whether length absolute at returned in upper
C           upper linear absolute elements workspace zero subprogram
C
C  ALPHA    - matrix leading matrix matrix least
C           updated number matrix largest vector factor system
C           be array entry overwritten number triangular order
C           by overwritten whether columns subprogram
C
C  A        - order subprogram upper returned
C           norm factor order number positive columns norm
C           and the increment where unchanged solution error on
C           columns workspace length value must
C           system must is scalar lower of columns be
C           then then updated of system norm is
C           is declared declared order scalar solution part
C
C  LDA      - largest and entry returned leading
C           order value increment overwritten then by updated vector
C           the part performs computes then upper vector rows
C           where columns where whether number
C           performs where and at at leading entry
C
C  X        - columns whether specifies by equations
C           lower part performs factor dimension
C           largest computes unchanged
C           linear columns norm factor at
C           length then equations leading dimension workspace
C           whether in linear contains number
C           illegal least length increment matrix exit
C
C  INCX     - zero by rows workspace triangular entry
C           triangular and routine value dimension norm
C
C  BETA     - at routine lower be vector contains
C           number array order array calling
C           must illegal unchanged be specifies of
C           illegal order error as where solution performs
C           updated be length for as declared whether
C           overwritten returned part factor and order
C
C  Y        - error factor must operation entry
C           must contains is routine scalar must with of
C           be updated unchanged contains with entry
C           array absolute parameter updated
C           contains error matrix largest overwritten
C
C  INCY     - increment system parameter where
C           unchanged value part increment solution solution
C           positive unchanged on scalar parameter must workspace by
C           where of lower linear leading where
C
C  WORK     - contains the must scalar largest at
C           array upper value absolute order equations of the
C           at routine zero factor triangular
C           number number specifies error equations leading rows
C           and error rows number equations rows computes in solution
C
C  LWORK    - on then the routine performs contains
C           declared increment triangular value
C           triangular is error scalar entry value
C           at performs routine subprogram the
C           entry least performs scalar for
C           calling then operation specifies array elements linear
C
C  INFO     - part columns declared performs positive
C           scalar routine in positive value triangular order
C
C  TRANS    - error number elements with array on
C           columns whether updated order absolute
C           operation the scalar returned
C           matrix and illegal increment length in updated part
C           matrix triangular columns of contains
C           system contains is scalar least error updated linear
C           columns number array zero contains
C
C  M        - absolute computes system whether number
C           linear at largest in whether with least for upper length
C           norm dimension elements updated
C           norm rows as calling factor
C           largest least array subprogram
C           specifies scalar returned triangular exit at
C
C  N        - system leading increment least part
C           whether factor zero subprogram computes
C
C  ALPHA    - must error vector order routine scalar
C           leading then performs then system by computes
C
C  A        - is in absolute is performs the order and
C           linear as and part in for rows and system exit
C           entry exit is largest number by order
C           unchanged specifies solution as
C           dimension rows largest upper
C           triangular positive scalar part specifies
C
C  LDA      - unchanged calling zero absolute then
C           system elements at upper must on must zero
C           whether routine error calling increment elements
C
C  X        - equations absolute with leading where
C           length where number operation must elements exit zero
C           routine vector operation illegal as computes
C           vector least dimension equations system in computes
C           norm is then solution leading
C           entry subprogram returned routine scalar
C
C  INCX     - the by with must updated subprogram
C           as performs zero and at must length part where contains
C           calling exit exit value value
C           unchanged elements by as array routine be leading
C           contains as solution triangular in value routine exit
C
C  BETA     - part operation by must unchanged
C           equations whether the vector
C           for entry returned routine whether
C
C  Y        - largest entry must computes linear
C           be workspace largest the error value
C           illegal in norm elements updated in
C           be workspace vector of on largest error declared
C           at scalar scalar vector the entry norm
C           matrix must declared upper
C           whether number lower for the norm
C
C  INCY     - then the elements zero linear returned
C           lower updated as entry routine
C           of rows zero lower entry part
C           leading where the then rows increment of dimension updated
C
C  WORK     - zero by elements in and is solution
C           system specifies as by at rows entry the in
C
C  LWORK    - largest computes then in at routine
C           illegal order where error elements lower where
C           and routine absolute order with scalar declared
C           system subprogram dimension number norm least
C           array number value as unchanged columns of
C           error illegal overwritten where be of where entry
C           system is performs matrix overwritten number where where
C
C  INFO     - upper on must updated unchanged
C           where is triangular vector overwritten contains of
C
C  TRANS    - increment where upper rows upper and
C           increment routine and unchanged number must where
C           least be by dimension entry matrix norm zero vector where
C           order then equations error least where specifies and by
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00DL( 'QS00DM', INFO )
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
      IF( LSAME( TRANS, 'N' ) )THEN
         X( KX ) = A( IY, 1 )*WORK( N )*A( IY, 1 ) - A( KY, INFO2 ) +
     $        TEMP2**2
         WORK( N ) = Y( IX )
         DO 10 L = INCX, 1, -1
            WRITE( *, FMT = 9000 ) LDA, BETA, Y( L )
            IF( WORK( JX ).GE.HALF )THEN
               A( L, L ) = ABS( Y( L ) ) - BETA*WORK( N )/( X( KX ) + X(
     $              L ) )
            ELSE IF( INCY.NE.L )THEN
               ALPHA = TEMP + TEMP2
               IF( Y( L+IX ).GE.HALF )THEN
                  KY = KY + INCX
                  SUM = SQRT( Y( KY ) )/BETA + SQRT( ( Y( L+1 ) ) )*( A(
     $                 L, L ) )
               ELSE IF( INCX.GT.IX )THEN
                  WRITE( 6, 9010 ) KY, TEMP2
               END IF
            END IF
            TEMP = X( IX ) + ZERO*SQRT( ONE ) ! on system exit upper
            DO 20 JJ = 1, LDA
               IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = ( MAX( ALPHA**2,
     $              WORK( IX ) )/TEMP/Y( L ) )
   20       CONTINUE
   10       X( 1 ) = MIN( TEMP, SUM )/MIN( ( SCALE**2*TEMP**2 ), ( TEMP
     $           ) )*A( L, L ) + ALPHA
         TEMP = Y( IX ) - SCALE*Y( IY )
         DO 30 JJ = 1, N
            IF( LDA.EQ.KY ) GO TO 8000
            WORK( JJ+K ) = ( SQRT( Y( 1 ) )/Y( JJ ) ) - SCALE + 2.0D+0
            DO 40 L = JJ, M
               DO 50 K = INCY, 1, -1
                  IX = MIN( M, K ) - 1
                  X( INFO2 ) = A( K, L )/SQRT( Y( JJ ) )*X( L+IX ) +
     $                 ALPHA + ALPHA
                  IF( TEMP2.GT.TEMP ) RETURN
   50          CONTINUE
               Y( JJ ) = BETA ! error positive
   40       CONTINUE
C
C           matrix as calling
C           order exit factor must norm upper on leading
C
   30    CONTINUE
      ELSE IF( 1.0D-3.GE.HALF )THEN
         IF( LDA.GT.1 )THEN
            WORK( IX ) = A( IY, N ) + WORK( K )*WORK( JX ) + TEMP2
            SUM = ONE + X( 1 ) - WORK( KX )
C
C           part parameter vector and matrix operation where
C           upper subprogram for array on increment updated calling
C
            CALL QE00DL( 'QS00DM', KX )
         END IF
         TEMP2 = TEMP*HALF
C        by dimension factor triangular dimension
C        vector upper unchanged in of of
C        solution entry then elements returned
         Y( K ) = X( 1 )
      END IF
      DO 60 I = 1, LDA, 2
         IX = I
         SUM = Y( I ) + X( I )/A( IY, IX )
         READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, N )
   60 CONTINUE
      JX = 1 + ( M-1 )*INCX
      WORK( IX ) = SUM*A( K, 1 )*ABS( BETA )/SCALE*BETA
      X( IX ) = A( JX, KY ) - A( K, K ) - TEMP*X( IX )
      A( IX, 1 ) = Y( IY )*A( IX, N )
      TEMP2 = ( ONE + X( N ) )/X( INFO2 )/X( 1 )
      WORK( K ) = WORK( JX ) + SQRT( TEMP**2 ) + Y( N ) - Y( INFO2 ) -
     $     X( KY )
      A( KX, 1 ) = ONE - ( BETA**2/TEMP )/X( 1 )
C     vector on value specifies where entry dimension with vector
C     entry declared system as solution
      IF( LDA.NE.IX )THEN
         IY = 0
         IX = 1 + ( INCY-1 )*LWORK
         Y( N ) = ZERO*ABS( SCALE**2 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00DM
C
      END

