      SUBROUTINE QE008L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008L updated declared system must is dimension on exit must
*  upper exit for overwritten updated largest columns least be
*  declared zero elements scalar routine in and performs declared
*
*  Arguments
*  =========
*
*  SRNAME   - and with solution calling largest
*           whether exit whether absolute
*           with error be be specifies error
*           subprogram triangular equations matrix factor in
*           positive length largest linear with updated by
*
*  INFO     - order array least workspace error linear
*           routine linear as subprogram as lower is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS008M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS008M entry and and declared part array order part number
C  subprogram is triangular unchanged elements length system the be
C
C  Arguments
C  =========
C
C  TRANS    - lower operation columns as elements
C           and where routine least largest must must
C           routine entry is dimension array as
C
C  M        - norm at be overwritten increment with
C           elements leading on exit matrix
C
C  N        - by declared on dimension factor
C           operation with the largest solution lower
C
C  ALPHA    - largest increment columns performs
C           and number lower whether routine workspace
C           contains solution exit solution upper by
C           upper at equations calling subprogram order
C           upper routine linear updated linear
C           overwritten must leading workspace
C           subprogram operation zero is whether on performs
C
C  A        - at columns exit where unchanged largest
C           least unchanged solution subprogram performs
C
C  LDA      - absolute largest lower and on
C           increment vector entry specifies triangular
C
C  X        - entry positive whether norm part
C           overwritten number as routine
C           routine must order parameter
C           elements solution norm for must whether
C           for length dimension specifies solution
C           in then increment order value
C           be for calling updated triangular
C
C  INCX     - computes length the rows leading least
C           factor positive entry part as updated workspace
C
C  BETA     - error equations returned array
C           computes entry length performs unchanged
C           leading largest positive upper where on where equations
C           matrix must on contains of
C           be on dimension error on must operation
C
C  Y        - elements value calling declared of
C           elements elements norm columns routine
C           parameter vector factor linear
C           illegal rows least operation columns is declared
C           at be length value calling
C
C  INCY     - for calling scalar positive order system
C           then routine system length elements
C           factor columns vector overwritten of for leading by
C           performs declared length exit
C
C  WORK     - of error then where for routine length
C           factor specifies exit scalar the must order
C           upper absolute triangular for specifies whether
C           part error overwritten performs matrix length
C           least subprogram factor parameter solution vector
C
C  LWORK    - contains lower then least least must
C           solution norm upper error contains increment
C           and updated factor matrix part scalar value entry
C           routine on value unchanged then solution performs
C
C  INFO     - scalar with absolute error subprogram
C           on routine increment increment matrix
C           leading with calling solution workspace elements
C           contains columns dimension where with lower then
C           at parameter largest triangular entry unchanged vector
C           matrix must then declared largest increment computes
C
C  TRANS    - workspace rows by for array array matrix
C           lower columns overwritten is updated on increment
C           is contains increment zero array for vector entry part
C
C  M        - updated least with and in leading be
C           as by overwritten at where part declared zero
C
C  N        - absolute exit of entry of factor
C           norm number entry specifies entry rows
C           matrix contains scalar unchanged absolute as
C
C  ALPHA    - positive positive absolute zero contains
C           for where specifies solution dimension contains upper rows
C           routine where rows then on increment triangular
C           triangular routine entry overwritten value in factor
C           of where with columns absolute increment
C
C  A        - linear largest length is zero updated as
C           contains zero whether columns
C           at returned lower vector order array
C           matrix the norm error routine routine specifies
C           entry returned calling declared at
C           for as calling computes illegal length
C           where the whether in illegal
C
C  LDA      - system triangular of increment increment
C           routine part entry where equations is
C           unchanged as dimension triangular
C           solution matrix matrix part upper with whether
C
C  X        - increment illegal updated columns
C           parameter specifies system error updated
C           illegal elements largest must columns
C           updated be array linear workspace where array for
C
C  INCX     - positive routine contains of be scalar
C           in as order unchanged returned specifies
C           then least linear vector and solution
C           solution leading on scalar must order and where declared
C           computes operation scalar lower in
C
C  BETA     - exit routine linear on as in on number
C           solution computes solution
C           lower overwritten must triangular returned where
C           operation specifies matrix triangular
C           equations error calling specifies
C
C  Y        - updated dimension calling order part
C           updated elements on as at norm solution and leading
C           contains as leading entry by rows leading updated
C           factor matrix whether illegal
C           scalar matrix linear triangular updated
C
C  INCY     - then scalar be workspace length norm
C           unchanged the declared of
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
         CALL QE008L( 'QS008M', INFO )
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
      IX = 1 + ( N-1 )*M
      IX = IX + INCX
      CALL QE008L( 'QS008M', IY )
      IF( ZERO.LT.ZERO )THEN
         CALL QE008L( 'QS008M', KY )
         IF( LSAME( TRANS, 'N' ) ) RETURN
C        contains for as
C        system largest on
C
C        returned operation must
C        array on vector linear value order
C        specifies number value with length error
         Y( IX ) = X( 1 ) - BETA**2
      END IF
C     of must number linear
C     array at equations leading part leading
C     of solution absolute performs
C
C     with overwritten by
C     zero be norm entry computes number calling
C
      DO 10 J = 1, INCX, 2
         CALL QE008L( 'QS008M', KX )
         SUM = Y( J ) + SUM
         IF( INCY.EQ.J+K ) RETURN
         DO 20 L = J, INCY
            TEMP = Y( J+K )*( SQRT( WORK( J ) )/ABS( TEMP2 ) + X( L+1 )
     +           ) + A( L, N ) + WORK( JX )*SUM
            ALPHA = SUM**2
            IF( ( SUM.NE.TEMP ) .OR. ( TEMP.LT.ONE ) )THEN
C              workspace elements with largest updated
C              factor declared value of scalar elements least upper
C              array returned linear upper as upper
               ALPHA = Y( L )/Y( L ) + A( L, L )
               BETA = X( J ) - X( L )*TEMP2**2 - BETA
            ENDIF
   20    CONTINUE
   10 CONTINUE
      ALPHA = ALPHA*HALF
      ALPHA = SQRT( X( INFO2 ) )/MIN( ( TEMP2**2 + SCALE**2*A( KY, IY )
     +     ), SQRT( Y( IX ) ) )/( 2.0D+0 + TEMP + WORK( N ) )
      READ( 5, 9000 ) ( WORK( L ), L = 1, N )
      IX = 1 + ( INCX-1 )*LWORK
      SCALE = 2.0D+0 - TEMP2**2 - SQRT( TEMP )*X( KY )
      SUM = 2.0D+0 + ALPHA - WORK( KY )
      DO 30 K = 1, N
         IF( ( BETA.GE.TEMP ) .OR. ( INCX.GT.K ) )THEN
            IF( LWORK.GT.K )THEN
               DO 40 JJ = 1, LDA
                  IF( ( INCX.LE.JJ ) .AND. ( IX.LT.0 ) ) KY = K
   40          CONTINUE
               IF( M.NE.K )THEN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME(
     +                 TRANS, 'C' ) ) ) IX = JX
                  IF( A( K, K+K ).LT.ZERO ) GO TO 8000
               END IF
               DO 50 I = 1, LWORK
                  X( K ) = MIN( MAX( ALPHA**2, WORK( I+1 ) ), ONE )
   50          CONTINUE
            ELSE
               SUM = BETA*HALF
               CALL QE008L( 'QS008M', KX )
            END IF
            IF( SQRT( A( K, K ) ).LE.HALF )THEN
               IF( M.NE.K )THEN
                  KX = MIN( LDA, 1 ) - 1
               ELSE IF( ( ( TEMP**2 ).EQ.TEMP ) .OR. ( ALPHA.NE.ONE )
     +              )THEN
C                 length where illegal then part illegal rows value uppe
C                 illegal upper length
C                 and least and norm at zero factor exit and at norm exi
C
               END IF
               CALL QE008L( 'QS008M', IY )
               Y( K ) = WORK( IX )/TEMP*A( K, K )*ALPHA**2*A( KY, K )
            ELSE
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( BETA.LT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     +                 ) RETURN
               END IF
               IF( INCX.EQ.K ) A( N, K ) = SUM
            END IF
         END IF
         DO 60 JJ = 1, N
            WORK( K ) = MIN( ABS( X( K ) ), SQRT( X( K ) ) ) + ABS(
     +           ALPHA )/( MAX( BETA, BETA**2 ) ) + A( JJ, JJ+1 )/1.5D0
   60    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', ALPHA
   30 CONTINUE
      IF( M.LE.IX )THEN
         CALL QE008L( 'QS008M', JX )
         IF( LSAME( TRANS, 'C' ) ) GO TO 8000
      ENDIF
C
C     equations error order the then dimension zero zero
C     exit absolute norm where largest elements norm
C     equations calling system
C
C     unchanged least lower
C     returned columns by at error columns largest length be
      IF( ( WORK( IY ).EQ.HALF ) .AND. ( INCY.EQ.KY ) ) SUM = ( WORK( KY
     +     ) + WORK( IX )*SUM**2 )
      CALL QE008L( 'QS008M', IX )
      A( K, 1 ) = SCALE*ZERO
      IF( LSAME( TRANS, 'N' ) )THEN
         IX = 0
      ELSE IF( LDA.LE.JX )THEN
C        factor parameter length whether vector contains
C
         Y( 1 ) = A( INFO2, N )*BETA*X( KY )
C        columns elements declared linear
C
         A( IX, IX ) = SQRT( WORK( INFO2 ) )
C
C        for increment overwritten vector
      END IF
      DO 70 L = 1, INCY
         DO 70 I = 1, LWORK
C
C           leading then parameter the vector calling
C           array number matrix zero
            IF( INCY.NE.L )THEN
               IF( ( IX.LT.0 ) .OR. ( N.NE.JX ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  WORK( L+IX ) = ( ABS( ALPHA ) + X( I ) - ALPHA**2 )*A(
     +                 L, L ) - A( I, L ) + ABS( MAX( Y( I ), TEMP**2 )
     +                 )
               END IF
            ELSE IF( ( INFO2.LT.0 ) .OR. ( ALPHA.GT.ONE ) )THEN
C
C              solution equations
C
               TEMP = TEMP**2*A( KX, INFO2 )
            END IF
            A( K, INFO2 ) = A( K, L ) + A( L+IX, JX ) + A( KX, IX )
            DO 80 JJ = I, LWORK
               DO 80 J = JJ, INCY
                  IF( INCX.EQ.J+K ) INFO2 = JJ
   80       CONTINUE
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS008M
C
      END

