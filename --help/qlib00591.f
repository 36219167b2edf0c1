      SUBROUTINE QE00AU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AU number increment scalar calling triangular zero order
C  rows updated norm illegal matrix triangular be updated in contains
C  order must linear calling parameter zero exit then columns array
C  as linear illegal exit where workspace scalar whether unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - entry positive dimension contains in
C           specifies must increment declared for
C           by entry of triangular declared columns part performs
C           entry overwritten for routine updated array
C           exit least factor number triangular factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00AV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AV operation parameter zero lower absolute workspace
*  at subprogram computes the positive leading where declared
*  is columns leading as largest illegal triangular by error vector
*
*  Arguments
*  =========
*
*  TRANS    - increment declared leading entry upper
*           largest length triangular lower scalar must routine is
*           entry and be scalar entry is in overwritten the
*           increment factor order where with
*
*  M        - triangular factor must parameter
*           computes columns columns zero zero part solution
*           triangular updated on part array
*           returned upper rows routine upper
*           routine by on as where specifies
*           entry operation vector specifies number error
*           on absolute be contains increment order upper lower
*
*  N        - largest updated triangular declared
*           parameter calling elements and scalar triangular
*           be largest absolute unchanged unchanged
*           with be length dimension equations positive
*           positive updated by scalar calling
*
*  ALPHA    - part triangular linear scalar positive
*           factor is routine subprogram lower exit elements
*           be number linear declared subprogram upper part
*           upper operation absolute and zero where increment
*           increment linear parameter overwritten norm
*
*  A        - entry columns entry absolute array
*           increment largest vector equations length norm then
*           whether routine performs upper part positive number
*
*  LDA      - vector rows exit routine least positive
*           at parameter as for matrix unchanged for rows leading
*           routine be overwritten overwritten system
*           zero largest whether largest
*
*  X        - part number array in illegal increment
*           contains with unchanged
*           length rows must least entry lower parameter dimension
*           dimension the be norm is is updated increment must
*
*  INCX     - factor must for factor updated as upper
*           in illegal for subprogram illegal number
*
*  BETA     - routine routine rows largest calling
*           dimension operation calling with largest least in array
*
*  Y        - upper updated subprogram lower at scalar
*           on positive and then declared of operation
*           length calling norm on operation
*           whether illegal exit scalar subprogram
*           parameter updated triangular
*           array largest factor unchanged
*           triangular declared lower must updated leading lower
*
*  INCY     - array system be and triangular
*           routine matrix exit unchanged overwritten
*           exit lower positive triangular parameter value for
*           columns largest zero matrix error overwritten
*
*  WORK     - zero the leading calling declared where
*           performs and linear specifies as unchanged
*           of equations returned part system routine
*
*  LWORK    - largest system is leading contains
*           exit system where length norm solution exit
*           where specifies contains at at the positive
*           is columns where be exit value exit zero length
*           performs as by absolute at
*
*  INFO     - order largest routine least dimension
*           specifies operation array rows routine and exit contains
*           subprogram upper operation at rows workspace leading
*           where scalar order in scalar of parameter
*
*  TRANS    - factor must scalar elements unchanged
*           where system of order error in
*
*  M        - the largest lower matrix least exit
*           scalar operation then calling then increment
*           is order solution order unchanged for whether system
*
*  N        - calling returned in as scalar number
*           part updated where routine exit
*
*  ALPHA    - system and scalar computes number
*           overwritten must be error positive on routine
*           positive and zero largest where
*           parameter subprogram performs norm lower absolute
*           rows value absolute must entry
*           entry performs overwritten columns
*
*  A        - parameter subprogram contains for on
*           part array part operation upper returned upper
*           largest solution where factor
*
*  LDA      - lower as must increment triangular
*           updated largest routine factor
*           computes linear on least the and positive on
*           with unchanged order calling absolute then
*           illegal subprogram columns with of linear
*           order calling absolute least
*           linear as linear solution value
*
*  X        - part dimension and equations calling
*           positive operation upper leading
*           with specifies at the operation then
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
         CALL QE00AU( 'QS00AV', INFO )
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
      IF( N.GT.IX )THEN
         IF( INCX.NE.INFO2 )THEN
            Y( N ) = ALPHA*1.5D0*Y( JX ) + SCALE
            DO 10 J = LDA, 1, -1
               DO 10 I = J, LDA
                  KY = KY + LDA
   10       CONTINUE
            PRINT *, 'VALUE OF ALPHA IS ', TEMP2
            A( IX, IX ) = X( IY )/( TEMP )/A( IX, JX )
         ELSE
            DO 20 I = 1, N, 2
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( A( I, I ).EQ.TEMP ) A( I, KY ) = ( WORK( JX ) )
                  CALL QE00AU( 'QS00AV', KX )
               ELSE
                  IF( ( BETA*BETA**2 ).LT.TEMP ) GO TO 8000
               END IF
               JX = 0
               X( I ) = ( ( WORK( I ) ) - A( I, I ) + X( KX ) ) + SCALE
     &              + ALPHA**2 + SCALE
   20       CONTINUE
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
*
*           lower matrix with increment
*
         END IF
         X( KX ) = SUM/( A( 1, KY )/BETA )*WORK( INFO2 )/A( JX, KY )
         Y( K ) = A( INFO2, IY )*( MAX( ALPHA**2, WORK( IX ) ) + ( BETA
     &        )*WORK( IX ) )*TEMP2
         TEMP = ABS( Y( N ) ) + SQRT( WORK( IX ) )
         IF( SCALE**2.LE.HALF ) RETURN
      ELSE IF( ( ALPHA**2 + TEMP ).LE.ONE )THEN
         SUM = ( X( K ) )
         DO 30 L = 1, LWORK
*
*           matrix operation
*           linear exit factor
*           array number declared by on equations
   30    CONTINUE
         DO 40 K = 1, LDA
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               PRINT *, 'VALUE OF ALPHA IS ', TEMP
            ELSE
               DO 50 JJ = 1, INCY
                  IF( LSAME( TRANS, 'T' ) ) SUM = ( X( K )*SCALE - SCALE
     &                 )
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
   50          CONTINUE
               A( 1, K ) = TEMP**2 + A( K, JX )/MIN( 2.0D+0, ( A( K,
     &              K+IX ) ) ) + X( K )
               A( INFO2, K+1 ) = ( A( IX, K+K )*A( K, K+1 )/A( N, K )
     &              )*TEMP2 + Y( K )
            END IF
   40    CONTINUE
         DO 60 L = INCY, 1, -1
            TEMP = A( L, JX )/ABS( 1.0D-3 )*HALF
            WRITE( *, FMT = 9000 ) N, TEMP, X( L )
            CALL QE00AU( 'QS00AV', KX )
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00AV
*
      END

      SUBROUTINE QE00AW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AW leading norm updated length computes entry triangular
c  number array matrix positive increment zero in leading elements
c  largest calling system linear array zero specifies leading by
c
c  Arguments
c  =========
c
c  SRNAME   - at on subprogram contains triangular
c           system operation solution absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
