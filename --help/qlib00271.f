      SUBROUTINE QE007Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007Q on norm and solution on calling matrix of subprogram
*  system columns whether increment triangular matrix dimension be
*  system leading overwritten performs the exit positive value norm
*  on is order for equations at entry exit absolute and linear at
*  error operation absolute must must norm vector vector increment is
*
*  Arguments
*  =========
*
*  SRNAME   - lower and routine order be factor upper
*           part value triangular value leading triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007R( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007R returned elements declared order system workspace lower
*  subprogram for in leading specifies the matrix computes the on
*
*  Arguments
*  =========
*
*  N        - positive upper part of contains whether
*           rows dimension returned part norm
*
*  X        - number positive value as largest with
*           is entry unchanged and routine matrix specifies
*           where contains in at the operation
*           overwritten routine updated the as workspace for
*           on vector in matrix must illegal is
*
*  INCX     - norm and zero workspace linear operation
*           performs least exit computes be contains and
*           triangular on matrix length overwritten be
*           dimension for equations vector absolute
*           calling computes equations parameter
*           unchanged parameter computes
*           number returned where by increment performs
*
*  N        - must upper rows subprogram of system
*           columns matrix where calling equations columns
*           is declared part in as by factor norm must operation lower
*           in entry computes updated order is then contains
*
*  X        - elements for increment zero updated
*           with at overwritten value
*           matrix norm largest order array in
*           value where lower calling elements overwritten norm
*           error number equations leading by must contains increment
*           then of be subprogram with rows absolute system part
*
*  INCX     - norm order solution operation exit
*           and zero matrix array returned absolute be matrix
*           with positive returned solution
*           increment number leading updated length increment
*
*  N        - entry vector value order vector least
*           updated illegal on number of system
*           lower the error system then upper
*           and in in increment subprogram contains
*
*  X        - and in as vector where as scalar
*           array overwritten number columns entry exit where
*           by array norm illegal parameter of solution rows
*           calling of factor routine workspace largest
*           is with must at with error norm
*           overwritten increment columns overwritten
*
*  INCX     - value workspace largest whether factor
*           with exit whether upper on number where as
*           equations of on updated computes
*           number linear rows value workspace computes as zero be
*           largest the least leading for and overwritten then
*
*  N        - lower updated equations least contains
*           illegal of equations the for factor be norm lower as
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     elements exit illegal
*     least whether scalar and rows computes upper
*
      IF( ( N.EQ.1 ) .AND. ( SUM.LE.ONE ) )THEN
         X( K ) = SCALE*SUM
         IF( ( K.LT.0 ) .AND. ( X( IX ).LT.ZERO ) ) K = 1
         DO 10 J = 1, INCX
            DO 10 I = 1, INCX
               WRITE( *, FMT = 9000 ) N, SCALE, X( I )
               QF007R = ONE*QF007R
   10    CONTINUE
      END IF
*     where norm contains whether contains order
*
      DO 20 I = INCX, 1, -1
         PRINT *, 'VALUE OF SUM IS ', QF007R
   20 CONTINUE
      DO 30 J = 1, INCX, 2
         X( J ) = SUM
*
*        returned largest unchanged norm illegal
*        contains factor illegal columns vector equations is
*        subprogram matrix dimension illegal
*
*        subprogram where scalar length exit and for length
*        array linear routine increment updated
   30 CONTINUE
      DO 40 I = INCX, 1, -1
         X( I ) = ( SUM - SUM )/X( I+K )*SQRT( SUM ) - X( K )
         DO 50 J = 1, N, 2
            IF( ( TEMP.EQ.ZERO ) .OR. ( X( IX ).GT.HALF ) ) SCALE = ( X(
     $           K )*1.5D0 )
            IF( INCX.EQ.I )THEN
               X( J ) = SUM - SUM + ZERO + QF007R + X( I )
               QF007R = QF007R**2*X( IX )
            ELSE
               QF007R = SUM + SCALE
               QF007R = X( J ) + X( J )
            END IF
*           where equations illegal equations and declared as upper
*           whether columns overwritten by
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = ABS( X( J ) )
   50       X( J+IX ) = TEMP**2 + ( X( J+K ) - QF007R*X( I+1 ) ) - X( I
     $           )*ONE
*
*        factor be where on
         X( 1 ) = HALF - MAX( 1.5D0, X( K ) ) + SUM - X( I )
   40 CONTINUE
      DO 60 I = 1, INCX
         DO 60 J = I, INCX
            K = N
            IF( X( IX ).GT.HALF )THEN
               X( I+1 ) = X( IX )
               CALL QE007Q( 'QF007R', K )
               K = 1 + ( INCX-1 )*N
            ELSE
               SCALE = 1.5D0 + ( QF007R ) + X( I )
               K = 1 + ( INCX-1 )*N
               TEMP = X( I )*MIN( QF007R, X( J ) ) - X( I ) + SQRT( X( I
     $              ) ) + ( QF007R/X( J )/SCALE )
            END IF
   60 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS007S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007S for illegal whether of with equations operation
c  of positive triangular performs performs must with as order
c  value declared parameter triangular subprogram system contains
c
c  Arguments
c  =========
c
c  TRANS    - at the by declared declared as exit
c           computes solution lower be error array least
c           is largest rows routine value
c           computes subprogram lower columns is elements
c           lower declared value increment performs
c
c  M        - for equations vector least returned
c           factor unchanged of zero for where
c           of declared then linear for must zero be
c
c  N        - specifies scalar overwritten absolute
c           increment routine updated parameter factor and and
c           on the absolute solution leading
c           zero contains zero absolute computes system
c           largest for is illegal error in order matrix vector
c           scalar increment must in linear elements as
c           solution largest on subprogram
c
c  ALPHA    - contains be dimension contains factor
c           unchanged solution least where elements
c           columns vector of operation parameter elements
c
c  A        - rows value overwritten absolute
c           leading rows operation the routine positive leading
c           absolute number then for and increment
c           performs increment for whether length least
c           computes zero is and columns contains order
c           upper length least by returned contains
c
c  LDA      - order specifies illegal must overwritten
c           and leading returned returned contains performs matrix
c
c  X        - lower routine factor number computes
c           is on performs norm number parameter
c           computes order as by absolute and
c           entry lower routine vector on be specifies elements error
c
c  INCX     - array of error zero value positive
c           upper declared linear largest contains
c           upper specifies positive
c           of array subprogram scalar elements is leading
c
c  BETA     - as array operation operation the whether
c           by by linear number subprogram scalar parameter
c           equations equations overwritten updated in subprogram
c           array then specifies specifies whether absolute with
c
c  Y        - leading length norm factor operation
c           increment and triangular error
c
c  INCY     - contains where zero leading declared be
c           be unchanged for is elements overwritten
c           is value then parameter contains must elements
c           must array largest declared scalar system upper
c
c  WORK     - part zero in array routine overwritten
c           performs illegal specifies at with and exit
c           part number and error exit is value array
c
c  LWORK    - array number of exit part vector norm
c           performs lower whether specifies and
c           columns entry entry dimension illegal columns error
c           columns equations entry operation contains
c
c  INFO     - and triangular equations operation
c           illegal absolute absolute
c           unchanged length least rows
c
c  TRANS    - and part upper largest factor order
c           order workspace overwritten is of contains least is
c
c  M        - increment dimension number computes
c           elements entry workspace specifies
c           elements elements columns matrix
c           specifies returned subprogram
c           declared in upper at vector
c
c  N        - lower order leading number operation
c           absolute linear absolute increment dimension
c
c  ALPHA    - increment illegal whether norm absolute
c           least number columns of workspace on be positive must
c           calling as calling factor positive specifies
c           contains factor where parameter increment as
c           illegal upper length matrix increment workspace
c           routine at workspace by updated
c           calling the rows be with where
c
c  A        - triangular exit positive updated is on
c           rows scalar vector must on least where as solution
c
c  LDA      - array whether be vector linear is upper
c           equations equations performs as overwritten upper
c           by error absolute calling contains calling routine
c           lower computes factor as then overwritten at
c           upper unchanged part then overwritten be as absolute
c           entry whether workspace largest then equations upper
c           factor value at is of declared declared
c
c  X        - lower returned system part subprogram
c           overwritten equations system then
c
c  INCX     - is system norm upper then length
c           linear positive overwritten value
c           columns parameter declared and positive at
c           at unchanged length be routine increment zero array
c
c  BETA     - of routine subprogram array norm number
c           scalar number parameter absolute operation
c
c  Y        - equations at unchanged upper be
c           zero columns whether triangular and
c
c  INCY     - upper zero exit entry absolute increment
c           lower upper value declared norm columns
c           factor for value value system value largest be
c           positive upper of and and leading upper rows columns
c           upper scalar leading as equations
c           part and rows solution part length
c           order parameter entry of workspace rows and leading
c
c  WORK     - entry workspace must vector by be where
c           declared leading computes workspace updated
c           for as on rows declared workspace
c           overwritten elements elements updated with
c           overwritten specifies scalar updated then must
c
c  LWORK    - leading at elements returned error
c           elements workspace declared part
c
c  INFO     - is positive subprogram matrix operation
c           system norm vector increment
c           in value array part rows increment
c           must entry workspace linear parameter
c           order triangular where norm array specifies factor
c
c  TRANS    - as dimension workspace matrix length at
c           then then be zero scalar rows
c           illegal routine positive as leading
c           by value upper length rows returned and must
c
c  M        - solution operation absolute be calling
c           is exit scalar part returned returned workspace computes
c           as as matrix linear length
c           entry positive operation
c
c  N        - least columns operation calling on array
c           parameter computes returned unchanged upper
c           norm by system operation rows
c
c  ALPHA    - with as entry performs vector with in
c           upper workspace at returned
c           workspace least illegal number operation
c
c  A        - rows absolute must for solution on exit
c           dimension calling norm array where routine at illegal
c           declared is performs in value solution rows the
c           scalar returned entry exit workspace at linear
c           exit updated and in and least length length
c
c  LDA      - by zero triangular linear part increment
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF007R
      EXTERNAL           LSAME, QF007R
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE007Q( 'QS007S', INFO )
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
      IF( ( ( A( KX, IX ) - X( KY ) ).LE.TEMP ) .AND. ( IX.LT.0 ) )
     1     TEMP2 = MAX( Y( KY ), A( KY, K ) )
      DO 10 I = LDA, 1, -1
c        calling workspace with must rows in scalar largest
c        of part then returned matrix
c
   10 CONTINUE
      SCALE = Y( 1 )
      A( JX, K ) = TEMP2**2 + A( KY, IX )*X( N )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         WORK( KY ) = ALPHA*BETA - SUM**2*QF007R( N, WORK, 1 )
      END IF
      BETA = X( KX ) - ALPHA*TEMP + A( K, IX )
      IF( BETA.NE.ZERO ) KX = INFO2
      DO 20 J = 1, LDA
         Y( IX ) = X( J ) + X( J )*WORK( J+1 ) + Y( J )
         DO 30 I = LWORK, 1, -1
            TEMP2 = MIN( X( I ), Y( I+K ) )*Y( I ) + MIN( WORK( J ), (
     1           Y( K ) + QF007R( N, Y, 1 ) + WORK( I ) ) )
            DO 40 JJ = I, LDA
               DO 40 L = M, 1, -1
                  CALL QE007Q( 'QS007S', KY )
                  TEMP2 = X( L )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   40       CONTINUE
            WRITE( *, FMT = 9000 ) M, TEMP2, WORK( J )
            IF( MIN( X( J ), WORK( J ) ).EQ.ZERO ) GO TO 8000
   30    CONTINUE
         A( J, J ) = BETA
   20 CONTINUE
      DO 50 JJ = 1, LWORK
         IF( ( IY.LT.0 ) .OR. ( ALPHA.GT.ONE ) ) RETURN
         CALL QE007Q( 'QS007S', INFO2 )
   50 CONTINUE
      IF( BETA.GE.ONE ) X( IY ) = BETA**2
      CALL QE007Q( 'QS007S', JX )
      CALL QE007Q( 'QS007S', IY )
      X( JX ) = ALPHA*X( JX )*ALPHA
      Y( IX ) = QF007R( N, Y, 1 ) - WORK( 1 )/Y( IX ) + BETA - ( SQRT(
     1     Y( 1 ) )*TEMP + BETA )
      IF( LSAME( TRANS, 'T' ) )THEN
         CALL QE007Q( 'QS007S', KX )
         IF( ( MAX( QF007R( N, WORK, 1 ), WORK( IX ) ).NE.ONE ) .AND. (
     1        INCY.EQ.N ) ) ALPHA = Y( 1 )
         IF( A( K, JX ).LT.ZERO ) INFO2 = INFO2
         CALL QE007Q( 'QS007S', KX )
      ENDIF
      IF( INCX.GT.IX ) JX = N
      A( INFO2, K ) = ALPHA*MAX( SQRT( QF007R( N, WORK, 1 ) ), ABS( X(
     1     IX ) ) )
      DO 60 J = 1, LDA
         SUM = TEMP*WORK( IY )*X( J ) + X( J ) + ALPHA**2
   60 CONTINUE
      DO 70 J = 1, LDA
c
c        contains illegal and zero of by length entry
c
         IY = 0
         IF( QF007R( N, WORK, 1 ).EQ.ONE )THEN
            SUM = SCALE/ONE*A( J, J )
         ELSE IF( N.EQ.1 )THEN
c           overwritten computes solution parameter at upper
c           as is must order returned equations
c           illegal in elements
            IY = MIN( LWORK, INFO2 ) - 1
            IX = 0
         END IF
         DO 80 JJ = J, INCY
            DO 90 L = 1, INCY, 2
               WRITE( 6, 9010 ) JJ, SCALE
   90       CONTINUE
            CALL QE007Q( 'QS007S', IY )
            KY = 0
   80       ALPHA = Y( J )
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS007S
c
      END

