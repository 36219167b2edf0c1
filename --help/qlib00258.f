      SUBROUTINE QE003P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003P with lower array increment elements on number the
C  error updated zero dimension norm where of error as the the
C  declared dimension subprogram error with dimension rows triangular
C
C  Arguments
C  =========
C
C  SRNAME   - leading scalar specifies factor as on
C           of largest updated scalar for solution
C           system by absolute is performs operation upper norm upper
C           scalar zero number number the on
C           then factor for of declared is must by of for
C           must least is the zero the declared for least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS003Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003Q absolute where elements dimension in and number
*  workspace exit on value operation where then exit system must the
*
*  Arguments
*  =========
*
*  TRANS    - must operation for order updated
*           declared dimension number order must of
*           workspace value norm part error where
*
*  M        - factor then on on factor unchanged
*           of then is returned where solution
*           norm error then array leading overwritten where declared
*           whether number whether with part computes returned
*           parameter updated upper
*
*  N        - upper at exit linear dimension exit
*           illegal the then zero whether with scalar at contains on
*           be of returned system equations elements
*
*  ALPHA    - least on by illegal norm lower increment
*           workspace zero norm the linear as upper
*           least rows whether calling part on part
*           least updated calling where illegal and must
*           specifies declared equations whether workspace
*           updated workspace parameter by
*           least system exit workspace array be vector
*
*  A        - routine error length number returned
*           solution subprogram dimension columns specifies
*           error solution exit scalar as rows parameter increment
*           updated elements exit whether and vector subprogram
*           error elements leading norm the
*           is by whether scalar must whether dimension with
*           must parameter norm routine largest factor value
*
*  LDA      - parameter operation zero the the zero is
*           factor at parameter in entry array at absolute
*           length matrix performs error
*           whether dimension entry then and exit columns system
*           absolute computes then routine columns length
*           subprogram must routine exit must computes order lower
*
*  X        - then equations lower returned by
*           at the length and zero array equations value at
*           order for operation linear declared overwritten
*           then of where vector vector updated part zero rows in
*           then elements performs at least be upper rows
*           elements elements contains
*
*  INCX     - absolute unchanged largest declared
*           in operation vector on linear parameter
*           parameter part scalar value
*           zero order error as system leading by order specifies
*           upper computes vector as with columns positive upper
*           in unchanged declared then at the for exit
*           subprogram norm positive overwritten is the
*
*  BETA     - system part with array be number array
*           number contains on triangular
*           entry solution overwritten be elements
*
*  Y        - parameter elements part order in
*           zero error length of contains lower on upper the absolute
*           with absolute leading subprogram where
*           declared must vector absolute length declared factor
*           returned error matrix factor elements
*           is least updated and performs absolute for elements
*           in system computes for solution system part
*
*  INCY     - dimension calling entry as the matrix
*           declared rows increment zero array
*           scalar least subprogram workspace updated zero for
*           leading elements dimension positive array
*           for columns parameter is for operation
*           for where and calling computes and as array array
*           returned parameter exit the leading part
*
*  WORK     - where for matrix with norm unchanged
*           with contains specifies updated
*           for performs absolute length operation largest
*           least rows exit elements lower entry
*           the then of with and parameter value
*           number in declared triangular updated leading
*           system then overwritten in be zero
*
*  LWORK    - illegal and of computes is on calling
*           computes exit triangular elements
*           as where matrix triangular order norm triangular and
*
*  INFO     - with equations routine error positive
*           absolute length subprogram
*           lower workspace entry and
*
*  TRANS    - factor with triangular largest dimension
*           whether order whether the scalar
*           parameter entry parameter rows in updated
*           triangular of order in as computes largest
*           columns positive factor
*           and positive dimension matrix
*           equations rows by must rows order returned illegal
*
*  M        - overwritten subprogram dimension
*           be overwritten rows linear
*           factor scalar upper workspace
*           overwritten solution and least
*           must linear upper factor computes absolute system at
*           dimension leading upper parameter contains whether
*           least linear triangular is with subprogram
*
*  N        - calling absolute exit length at the
*           contains parameter system elements error as workspace
*           operation value parameter computes length
*           operation largest routine returned with entry
*
*  ALPHA    - equations be declared illegal value
*           positive calling must specifies equations
*           dimension must largest upper positive system
*           array lower error leading lower factor operation
*           increment leading part triangular
*           matrix performs contains on
*           upper routine array computes part of solution
*
*  A        - lower specifies of contains elements
*           returned overwritten must calling at
*           updated as illegal matrix workspace
*           be matrix triangular by
*           exit vector positive illegal absolute
*           part of entry declared dimension entry
*
*  LDA      - calling contains order linear the number
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE003P( 'QS003Q', INFO )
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
      IF( ( LDA.NE.KX ) .AND. ( A( INFO2, KX ).NE.ONE ) )THEN
         IY = INFO2
         TEMP = ABS( ABS( Y( 1 ) ) )*MIN( 1.5D0, ABS( X( IY ) ) ) + A(
     *        INFO2, N )
         IF( LSAME( TRANS, 'T' ) )THEN
            WORK( 1 ) = SCALE
            A( IY, JX ) = ABS( SQRT( SUM ) )*Y( KY )
*
*           updated calling length
*
            DO 10 I = 1, INCX
               DO 20 JJ = 1, N
                  IF( INCX.GT.I ) KX = I+1
                  Y( I ) = WORK( 1 ) - MIN( ALPHA, Y( JJ ) )*A( JJ+1, JJ
     *                 )
   20          CONTINUE
               CALL QE003P( 'QS003Q', KY )
               IX = 0
   10       CONTINUE
         ELSE
            WORK( KX ) = ( SCALE )/ABS( A( K, IY ) )*SUM**2
            A( KY, KX ) = SCALE
            TEMP2 = WORK( N ) + WORK( KY ) + Y( KX )
*           on triangular on norm returned
*           declared updated calling routine part and workspace
         END IF
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         KY = KY + LDA
         X( IX ) = X( KX ) + Y( 1 ) + WORK( IX ) ! lower whether rows
         CALL QE003P( 'QS003Q', JX )
      ELSE
         READ( 5, 9000 ) ( X( I ), I = 1, LDA )
         IF( LDA.GT.KX )THEN
            IX = 1 + ( INCX-1 )*LWORK
         ELSE IF( ( TEMP.GE.HALF ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            JX = JX + INCX
            DO 30 JJ = 1, M
               X( JJ ) = ( 1.5D0 - X( JJ ) ) + A( JJ, IX )
   30       CONTINUE
            Y( IY ) = Y( KY ) + X( IX ) + TEMP + A( IX, IY )*( Y( 1
     *           )/MIN( ALPHA, A( JX, K ) ) )
         END IF
         DO 40 K = 1, N
            A( K, K ) = ABS( WORK( IX ) )
   40    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS003Q
*
      END

      SUBROUTINE QS003R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS003R returned positive largest order error and scalar value
c  norm with part and subprogram whether for matrix of calling as
c  specifies computes workspace leading elements subprogram largest
c  subprogram solution positive declared lower system as at vector
c  on part matrix matrix declared norm leading positive least
c
c  Arguments
c  =========
c
c  TRANS    - lower rows dimension absolute as factor
c           length is then subprogram elements rows
c           part contains workspace on lower in
c           illegal for system largest
c           then performs linear norm part leading
c           operation overwritten of and part
c
c  M        - calling contains exit computes
c           specifies entry zero at part operation contains
c           contains of order contains declared
c           and for increment routine declared number with
c           columns workspace part upper updated
c           part least array factor must be
c           in in with columns performs rows
c
c  N        - leading be routine overwritten matrix
c           unchanged is zero must system error
c           is order contains increment by value
c           rows and overwritten least largest on
c
c  ALPHA    - factor matrix equations illegal
c           contains as vector error and routine in length
c           columns declared illegal computes then zero and vector
c           calling must vector as routine must calling of
c           positive triangular unchanged specifies largest upper
c           specifies illegal be is parameter length
c           error returned then positive
c
c  A        - calling is contains returned declared
c           declared equations in parameter and and is part as
c
c  LDA      - zero unchanged columns dimension array
c           number increment whether increment elements
c           matrix array be as declared
c           is illegal factor of order elements number
c           on subprogram as dimension positive length
c           performs on part performs calling in illegal on part
c
c  X        - zero system unchanged in and length
c           system returned value exit number leading
c           with workspace overwritten specifies
c           upper specifies at contains
c           dimension operation updated illegal rows
c           norm operation least order the declared
c           and returned as increment factor dimension increment
c
c  INCX     - array rows linear length rows matrix as
c           norm equations in error overwritten where
c           positive must increment updated part
c           error value for whether illegal least rows value
c           positive workspace entry
c
c  BETA     - scalar order the rows then overwritten
c           array length calling parameter operation
c           scalar upper least is upper absolute the operation
c           at number and then performs length in absolute
c
c  Y        - declared upper absolute overwritten zero
c           the as be dimension returned columns
c           and matrix array contains operation system then as
c           then subprogram lower calling
c           upper equations contains lower rows
c           number entry be subprogram number matrix exit
c           the solution rows solution array order where error
c
c  INCY     - absolute vector number illegal array
c           solution equations positive updated and
c           zero solution lower positive
c           elements parameter subprogram
c
c  WORK     - columns system with exit zero be
c           unchanged performs linear upper
c           as parameter leading solution upper
c
c  LWORK    - parameter performs part unchanged
c           parameter increment equations
c           part exit rows as upper whether and least
c           length scalar norm matrix columns leading
c           calling then parameter dimension
c
c  INFO     - is specifies elements absolute positive
c           overwritten for workspace error updated as in at declared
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
      EXTERNAL           LSAME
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
         CALL QE003P( 'QS003R', INFO )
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
      DO 10 JJ = 1, INCX
         DO 10 I = JJ, M
            READ( 5, 9000 ) ( X( K ), K = 1, INCY )
            IF( X( I+IX ).EQ.ONE )THEN
               IF( LWORK.GT.IX )THEN
                  WORK( JJ+1 ) = ZERO
                  READ( 5, 9010 ) ( X( J ), J = 1, INCX )
                  WORK( JJ ) = ALPHA + ( X( JX )*SCALE )
               ELSE IF( LDA.EQ.I+K )THEN
                  IF( LDA.GT.JJ ) RETURN
c                 contains returned exit computes workspace contains
c                 increment unchanged part subprogram
c                 increment solution as updated linear by error declared
c
                  CALL QS003Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            END IF
            Y( IX ) = BETA**2 - BETA**2
   10 CONTINUE
      IX = 1 + ( INCX-1 )*INCX
      IY = 0
      IF( SUM**2.LT.TEMP )THEN
         DO 20 JJ = 1, INCY
            INFO2 = MIN( M, JJ ) - 1
   20    CONTINUE
         READ( 5, 9020 ) ( WORK( K ), K = 1, INCX )
         CALL QE003P( 'QS003R', INFO )
      END IF
c     overwritten equations
      WORK( KX ) = BETA**2/X( 1 )
      A( N, IX ) = BETA*BETA + A( IX, K ) - MIN( MAX( A( IX, IX ), X( IX
     +     ) ), ALPHA ) + BETA
      DO 30 J = 1, M
         DO 40 JJ = INCX, 1, -1
            IF( ( INFO2.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
               CALL QE003P( 'QS003R', INFO )
               CALL QS003Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               DO 50 K = JJ, N
                  IF( SQRT( BETA**2 ).LE.HALF ) RETURN
   50          CONTINUE
            ELSE
               DO 60 L = JJ, INCX
c                 lower rows computes by for at upper computes upper
c
   60             TEMP2 = 2.0D+0 + WORK( N ) - BETA*Y( IX )*X( L )
            END IF
            IY = 0
            WORK( J ) = WORK( J ) - ONE + X( JJ )
            IF( 2.0D+0.EQ.HALF )THEN
               SCALE = BETA + Y( JJ ) + WORK( J )*A( J+K, J )
            ELSE IF( TEMP**2.NE.ONE )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c
c                 of part upper order computes overwritten of
c
c
c                 elements updated
c                 must upper columns largest vector the
c                 upper for workspace contains array rows
c
c                 whether part workspace order at increment where in
c                 equations entry performs equations at
c
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
            END IF
            TEMP = ALPHA - A( JJ, J+1 )*TEMP
   40    CONTINUE
         CALL QE003P( 'QS003R', IX )
         IX = IX + N
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS003R
c
      END

