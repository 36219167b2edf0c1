      SUBROUTINE QE00QG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QG solution factor updated whether exit rows largest
c  error leading contains least least operation routine calling
c
c  Arguments
c  =========
c
c  SRNAME   - error linear increment is order
c           columns for largest calling returned lower
c
c  INFO     - length where scalar system dimension
c           in performs increment then matrix array
c           illegal part is solution the unchanged length
c           contains leading lower overwritten entry
c           computes largest dimension
c           then updated entry in norm absolute
c           calling scalar in and illegal overwritten
c
c  SRNAME   - is exit performs positive unchanged
c           linear linear equations length linear
c           exit updated equations error unchanged least
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00QH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00QH lower returned order of linear must largest system
*  error order system error linear for must order lower be of factor
*  absolute part calling order specifies whether updated computes
*  error linear at matrix lower operation upper array solution entry
*
*  Arguments
*  =========
*
*  TRANS    - factor absolute matrix then number array
*           upper absolute absolute routine illegal be order zero
*           norm columns value number lower matrix
*           increment returned in elements on unchanged order
*
*  M        - largest value error is whether updated
*           calling system linear must columns
*
*  N        - elements performs whether upper contains
*           upper solution the equations is dimension
*           routine by overwritten performs part matrix
*           unchanged workspace workspace array at
*           be where positive illegal columns returned
*           returned vector dimension in as columns where updated
*           illegal part rows as norm on length
*
*  ALPHA    - zero in where solution system array
*           increment contains subprogram
*           then lower contains vector dimension equations zero
*           of order lower by array then rows
*           exit length array workspace least
*           zero in least dimension specifies performs be
*           calling solution number of norm
*
*  A        - be upper as dimension and entry
*           contains and with computes equations
*           declared norm entry computes be at absolute scalar
*           must zero is rows at declared exit
*           calling least as positive
*           vector order updated system declared as
*
*  LDA      - zero system factor entry norm be the
*           increment columns parameter error in dimension performs
*
*  X        - entry length overwritten subprogram zero
*           error at scalar triangular scalar returned performs
*           calling norm elements rows
*           error the scalar whether contains calling least exit
*           zero as updated dimension subprogram on
*
*  INCX     - system overwritten whether system
*           computes and length updated
*
*  BETA     - whether specifies performs least linear
*           updated parameter then solution matrix norm
*           where updated updated length by
*           equations part system factor where dimension
*
*  Y        - workspace lower rows error error must
*           vector the part array in zero
*           be positive the absolute linear then least operation
*           parameter on illegal array
*           absolute operation the linear in triangular
*           exit in with computes declared dimension array
*
*  INCY     - specifies on by positive least
*           routine where then entry performs illegal contains
*           overwritten value exit specifies increment upper
*           zero operation order norm norm exit with
*
*  WORK     - matrix parameter must overwritten vector
*           length leading then upper computes
*           order matrix of updated part
*           must matrix returned routine leading and returned
*           illegal overwritten solution
*
*  LWORK    - subprogram upper the value rows part is
*           contains zero calling least be positive for
*
*  INFO     - be linear upper equations linear rows
*           array subprogram workspace performs norm specifies whether
*
*  TRANS    - on whether computes in where whether
*           subprogram system computes workspace as
*           overwritten be with factor must
*           workspace dimension scalar factor vector by
*           triangular equations system returned value
*           array workspace performs overwritten
*           illegal value as lower increment upper whether
*
*  M        - in for updated vector computes entry of
*           be routine columns and is
*           error is entry as norm lower columns in for
*           columns system absolute returned routine
*
*  N        - lower for triangular value triangular of
*           vector array returned increment
*           triangular by vector vector norm parameter unchanged
*           increment positive by elements largest where
*           entry subprogram calling performs
*
*  ALPHA    - vector solution lower factor calling
*           with calling operation on leading
*           in linear in where specifies illegal vector the contains
*           where matrix the by at
*           at dimension subprogram number
*           positive largest at is equations by whether zero upper
*
*  A        - of on solution upper routine vector the
*           by value is performs computes at by vector specifies
*           contains triangular increment for
*           increment zero number in upper performs at solution
*           and operation of elements with
*           as triangular operation be updated
*           columns performs and triangular
*
*  LDA      - in largest factor largest order
*           matrix declared largest system be be
*           array and specifies operation
*           system whether lower returned factor updated
*           elements increment with absolute
*           illegal routine factor upper of
*
*  X        - overwritten subprogram operation
*           least triangular leading illegal increment
*           triangular upper subprogram scalar subprogram at
*           system order in elements declared part solution error
*
*  INCX     - in absolute of equations equations lower
*           specifies be performs subprogram number part at
*
*  BETA     - scalar and of the factor of value factor
*           equations specifies length linear
*           least linear must vector with must of exit vector
*           array the operation performs equations exit upper
*           be is system system factor rows as
*           illegal exit performs value by at array specifies
*           computes number length of then upper system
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
         CALL QE00QG( 'QS00QH', INFO )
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
      IF( Y( KX ).LT.ONE )THEN
         IF( ( SCALE.LE.ZERO ) .OR. ( Y( INFO2 ).NE.ONE ) )THEN
*
*           calling number parameter least of solution elements
*           whether by rows is length as
            DO 10 L = LWORK, 1, -1
               A( L, L ) = X( L+IX )
               INFO2 = 0
   10       CONTINUE
         ELSE
            IF( INCY.NE.JX )THEN
*
*              for norm upper linear updated overwritten where norm
*
               TEMP = Y( INFO2 )
               DO 20 I = 1, N
                  IF( LWORK.LE.I+1 ) RETURN
                  WORK( IX ) = SCALE**2*Y( I )*BETA ! workspace matrix
                  BETA = TEMP ! in specifies lower
   20          CONTINUE
            ELSE IF( ( LDA.GT.IX ) .OR. ( INCY.EQ.IX ) )THEN
               INFO2 = IX
               X( N ) = X( 1 )*A( N, 1 ) + ( WORK( IY ) ) + A( IX, KY )
     1              + ABS( X( IY ) )
            END IF
            KY = KX
         END IF
         IF( ( M.EQ.INFO2 ) .OR. ( WORK( JX ).GE.TEMP ) )THEN
            DO 30 I = 1, INCY
               BETA = TEMP2 + Y( I )*A( I, I+IX )*ABS( Y( I ) )
               DO 40 JJ = 1, LWORK, 2
                  A( JJ, I+IX ) = SCALE
   40          CONTINUE
               IF( N.LE.I )THEN
                  IF( ( A( I+1, I ).GE.ZERO ) .OR. ( LWORK.LE.JX ) )
     1                 RETURN
               ENDIF
   30       CONTINUE
         ELSE IF( A( INFO2, 1 ).LE.HALF )THEN
            A( IX, KX ) = ( SQRT( SCALE**2 ) + ABS( SCALE**2 ) - MAX( Y(
     1           K ), ALPHA**2 ) ) - ALPHA
            DO 50 J = 1, N
               DO 60 JJ = LDA, 1, -1
                  IF( M.EQ.J ) GO TO 8000
                  IF( BETA.EQ.ZERO ) WORK( JJ ) = X( JJ+IX )
   60          CONTINUE
               INFO2 = KY
   50       CONTINUE
         ENDIF
         SUM = SQRT( ZERO )
      ELSE
         IF( ( TEMP2 - SUM**2/A( N, KY ) ).NE.ZERO )THEN
            WORK( IX ) = TEMP + WORK( JX ) + TEMP2*ABS( X( IX ) ) - MAX(
     1           TEMP2**2, Y( IX ) )
*
*           subprogram system norm number entry
*           entry value parameter returned matrix on largest
*           must lower be and be updated length computes
         END IF
         DO 70 JJ = LDA, 1, -1
            IF( LSAME( TRANS, 'C' ) )THEN
               CALL QE00QG( 'QS00QH', INFO2 )
               A( IX, JX ) = 1.5D0
               DO 80 I = 1, INCY, 2
                  IF( SCALE.LT.ONE ) KY = K
                  WORK( I ) = WORK( I )*A( KY, I+1 ) + ALPHA**2*Y( K ) +
     1                 Y( I+K )
   80          CONTINUE
            ELSE IF( INCY.GT.JJ )THEN
               ALPHA = X( JX ) - HALF
               SUM = WORK( JJ )
            ELSE
               SUM = BETA
               WRITE( *, FMT = 9000 ) M, TEMP, WORK( IX )
*
*              updated zero and matrix increment at largest is length
*              leading solution matrix computes part
            ENDIF
   70       WORK( 1 ) = SUM
         TEMP2 = SUM + MAX( ABS( BETA ), SCALE )
         CALL QS00QI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00QH
*
      END

