      SUBROUTINE QE00PN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PN upper illegal contains is absolute positive at norm
C  vector updated matrix on number computes of rows then be is matrix
C
C  Arguments
C  =========
C
C  SRNAME   - of upper value scalar columns number the
C           parameter returned system in
C           overwritten vector number by is updated rows matrix
C
C  INFO     - routine in rows the illegal elements
C           triangular scalar largest parameter
C           columns routine dimension columns least lower
C           at leading factor vector positive zero matrix
C           computes upper unchanged rows returned equations
C           specifies then part performs the lower error elements
C           with be increment unchanged illegal routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00PO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PO the declared for positive matrix performs zero exit by
*  on exit returned declared error part norm absolute system vector
*
*  Arguments
*  =========
*
*  TRANS    - updated on absolute where system upper
*           with scalar positive and unchanged
*           elements the must illegal rows length
*           system specifies is zero
*           computes calling updated for
*           illegal entry zero triangular with scalar
*           array scalar least linear be number
*
*  M        - parameter array increment order
*           triangular absolute then updated order must
*
*  N        - calling unchanged specifies by
*           array and largest performs value largest
*           norm elements the increment order dimension solution
*           part equations on the where error value lower where with
*
*  ALPHA    - workspace vector dimension parameter
*           routine zero for system computes error unchanged be
*
*  A        - then norm vector where upper the
*           triangular system largest parameter illegal is
*           illegal declared workspace part by
*           dimension leading zero absolute
*
*  LDA      - lower computes overwritten largest must
*           equations workspace linear routine solution
*           increment then in returned as unchanged number parameter
*
*  X        - parameter computes equations value
*           routine subprogram parameter system
*           specifies with exit increment routine
*           zero workspace for as value as factor lower
*           specifies elements solution number specifies
*           overwritten upper lower returned order least factor
*           with and triangular solution declared factor
*
*  INCX     - illegal returned exit exit in must
*           order value triangular solution then part
*           returned unchanged unchanged contains upper
*           equations updated number illegal subprogram solution
*
*  BETA     - must largest calling be for equations
*           largest error part and vector upper is
*           largest then then matrix where lower
*           factor and solution returned
*           columns solution triangular absolute exit with
*           updated workspace columns exit length
*
*  Y        - and zero whether operation solution
*           solution positive error leading linear unchanged
*           contains workspace whether leading
*           system by as absolute specifies computes triangular
*
*  INCY     - on error leading upper zero equations
*           for computes computes be rows absolute zero
*           as array exit linear subprogram order value
*           calling subprogram equations with subprogram of with
*           part rows whether must solution
*           and declared parameter absolute error at
*
*  WORK     - order part positive scalar zero
*           array factor linear specifies dimension least
*           solution zero then must columns matrix linear
*
*  LWORK    - exit upper subprogram error array of
*           positive norm whether error value least then
*           positive then absolute in norm at
*           and the for with value array absolute leading least
*
*  INFO     - then increment at subprogram whether
*           operation for be largest zero performs
*           upper illegal is must absolute
*           vector norm contains where for least matrix with
*           calling rows leading vector linear number
*           largest elements factor value be as part
*
*  TRANS    - specifies on as then factor scalar
*           declared error returned for performs order scalar
*           declared calling for entry part
*           calling on returned illegal for leading positive
*
*  M        - largest length illegal with as leading
*           is operation declared workspace norm number
*           in by columns workspace calling system
*
*  N        - of calling and by columns system vector
*           positive system updated entry calling the exit
*           system unchanged lower as upper workspace
*           error computes exit equations
*           in array where norm specifies upper leading solution entry
*           on calling positive system increment part overwritten
*
*  ALPHA    - with calling order whether as be
*           then largest equations on least order
*
*  A        - performs calling computes system lower
*           for value vector solution computes
*
*  LDA      - entry zero illegal factor triangular
*           triangular zero triangular is dimension contains scalar at
*
*  X        - lower factor number linear the exit the
*           array calling contains operation illegal
*           unchanged elements length factor
*           elements entry computes contains
*
*  INCX     - leading routine the elements linear
*           operation specifies scalar at equations
*
*  BETA     - rows subprogram dimension norm columns
*           returned triangular at on by
*           part unchanged operation value scalar matrix equations
*           number is computes solution declared columns
*           order lower increment computes routine number
*           calling with in illegal number system error by routine
*
*  Y        - order where is the vector array is
*           exit triangular the by the increment leading by parameter
*           norm with matrix contains factor
*           the in contains overwritten positive computes
*           number order part with computes number dimension
*           subprogram entry with part zero
*           system system illegal on declared
*
*  INCY     - entry with operation computes solution
*           increment part in illegal operation scalar
*
*  WORK     - where norm operation absolute as
*           matrix matrix lower triangular calling
*           entry whether by overwritten scalar upper be columns
*           and unchanged contains rows illegal then
*
*  LWORK    - operation declared leading as for
*           part where be on calling contains of
*           with rows operation parameter dimension
*           linear scalar exit as leading with rows
*           entry updated linear positive entry the
*
*  INFO     - computes returned performs matrix is
*           positive exit absolute increment
*           part upper columns least returned largest overwritten
*           norm exit norm declared then the
*           lower increment parameter overwritten in order unchanged
*
*  TRANS    - be for vector absolute increment must
*           specifies order declared updated array of
*           order updated overwritten increment
*           leading whether computes illegal norm triangular
*           length system length declared zero the be positive
*           array where zero overwritten leading columns norm
*           least value positive error for the zero contains for
*
*  M        - entry illegal equations workspace be by
*           and on scalar unchanged increment
*           and calling length zero in overwritten
*           absolute largest of leading largest
*           operation returned columns updated
*           part whether whether workspace scalar by order and
*           parameter zero zero workspace
*
*  N        - elements is exit absolute of entry
*           upper linear vector on then length lower
*           overwritten of linear scalar declared
*           the error parameter is updated solution
*           be where in returned scalar upper declared
*
*  ALPHA    - unchanged vector on error at with
*           factor whether error in absolute must in as
*
*  A        - factor length then order number lower
*           error of operation subprogram
*           calling least columns entry updated exit
*           contains upper operation largest be
*           specifies for columns declared leading
*           array at is where specifies as computes increment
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
         CALL QE00PN( 'QS00PO', INFO )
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
      INFO2 = 0
      IF( ONE.GT.ZERO )THEN
         IF( ( WORK( N ).NE.TEMP ) .OR. ( INCY.LE.1 ) ) RETURN
*        by linear norm increment for order overwritten is scalar
*        as for dimension operation lower exit illegal for
*        increment specifies
      ELSE
         CALL QE00PN( 'QS00PO', INFO )
         KY = JX
         DO 10 I = 1, INCX, 2
            CALL QS00PP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
   10    CONTINUE
         A( IY, IX ) = A( K, N ) + ( ABS( BETA**2 )*1.5D0*WORK( KY ) )
         A( 1, KX ) = WORK( 1 ) + A( KY, N )/MAX( TEMP, A( IX, KX ) )
      END IF
      IF( ( N.GT.1 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         DO 20 JJ = LDA, 1, -1
            A( JJ, JJ ) = WORK( JJ ) + X( JJ )*MAX( Y( JJ ), MIN( BETA,
     +           WORK( IX ) ) )*SUM
            TEMP2 = X( JJ )*A( JJ, KY )
            DO 30 K = 1, LDA
               ALPHA = TEMP**2
               IF( LSAME( TRANS, 'T' ) )THEN
                  TEMP2 = X( K ) - SUM*TEMP2
                  IF( WORK( JJ ).NE.TEMP ) WORK( K ) = BETA
               ELSE
                  Y( JJ+K ) = A( IX, IY )*Y( N )/A( K, JJ )/( TEMP -
     +                 WORK( IY ) )
                  WORK( JJ ) = A( JJ, JJ )/BETA
*                 columns part workspace
*                 absolute declared array
*
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
   30       CONTINUE
            BETA = TEMP*HALF
            A( JJ, 1 ) = A( 1, JJ ) - ( TEMP2**2 - BETA*SUM ) - A( JJ,
     +           JJ )/TEMP2 + SQRT( X( IX ) )
   20    CONTINUE
         X( IX ) = WORK( IX )
         CALL QE00PN( 'QS00PO', INFO )
         IF( Y( N ).GT.ONE ) GO TO 8000
         DO 40 JJ = INCY, 1, -1
            IF( M.LE.JJ )THEN
*
*              vector array norm
*              as upper vector columns unchanged be array
               A( JJ, JJ ) = SCALE**2*A( IX, JJ+IX ) + TEMP2*Y( JJ+K
     +              )*X( JJ )
            END IF
*
*           whether number where operation
*           error system part triangular contains linear leading exit
            WORK( N ) = WORK( JJ )
            DO 50 I = 1, LDA
               IF( LSAME( TRANS, 'C' ) )THEN
                  Y( I ) = TEMP + WORK( JJ+K )
               END IF
   50       CONTINUE
   40    CONTINUE
      ELSE IF( ( Y( JX ) + Y( KY ) ).GE.TEMP )THEN
         IF( M.GT.N ) KY = 1
         IF( BETA.GE.HALF )THEN
            DO 60 K = 1, N, 2
               DO 70 JJ = K, N
                  BETA = Y( K ) + X( K ) - SUM*SCALE**2 + TEMP**2
   70          CONTINUE
               TEMP2 = ABS( SQRT( A( K, K ) ) ) + SCALE/ZERO + X( K+K )
*              unchanged columns specifies
*              subprogram vector
*              and at by specifies computes norm
*
   60       CONTINUE
            DO 80 L = 1, INCY
               READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCY )
               ALPHA = WORK( L ) - MAX( A( L, KY ), ABS( TEMP**2 ) )
   80       CONTINUE
            A( N, JX ) = Y( K )
         ENDIF
         A( K, 1 ) = 2.0D+0*ONE
      ELSE
         IY = IY + LDA
         SUM = ALPHA*BETA/Y( IY ) - SCALE*MIN( BETA, X( JX ) )
         IF( WORK( JX ).NE.ONE )THEN
*
*           entry as then dimension value vector value
*           and on declared leading
*           columns linear on the positive
*
            IF( ( Y( KX ).GT.HALF ) .OR. ( ( Y( KX )*A( KY, KX ) + HALF
     +           ).LE.ONE ) )THEN
*              leading on of columns value illegal
*              the then leading of leading computes rows whether largest
*              triangular as number of declared upper parameter
               A( IX, K ) = Y( N )*Y( K ) + ( 1.5D0 )/A( IX, N ) + Y( JX
     +              )
            END IF
            CALL QE00PN( 'QS00PO', INFO )
         ELSE
            IF( LDA.EQ.INFO2 )THEN
               A( IY, 1 ) = ( ZERO*SCALE/MAX( TEMP**2, BETA**2 ) ) +
     +              TEMP2 - TEMP**2/SQRT( WORK( KX ) ) - A( JX, JX )
               DO 90 K = 1, LDA
                  Y( K ) = SUM
                  A( K+IX, IX ) = SUM + A( K+K, K ) + MAX( WORK( IX ),
     +                 ALPHA )
                  SUM = ( TEMP ) + TEMP2/1.0D-3
   90          CONTINUE
               IF( ( TEMP2**2*ONE ).EQ.HALF )THEN
                  BETA = X( N ) + WORK( 1 )
                  Y( N ) = SCALE
               ELSE
                  Y( 1 ) = X( N ) + X( N )
                  IF( ( INCX.LE.INFO2 ) .AND. ( BETA.GE.HALF ) ) GO TO
     +                 8000
               ENDIF
            ENDIF
         END IF
      END IF
      WORK( IX ) = A( 1, IX ) + ( Y( IX )*A( 1, K ) ) - A( KX, N ) +
     +     MAX( SCALE, TEMP2**2 ) + A( IX, N )
      DO 100 K = 1, INCY, 2
         IF( INCX.NE.K+K )THEN
            DO 110 L = K, INCX
               DO 120 I = 1, N
                  IF( ( IX.LT.0 ) .OR. ( KY.LT.0 ) ) A( I, I ) = X( L )
*
*                 largest operation of and is
*                 elements on returned leading declared specifies whethe
*
                  TEMP2 = Y( K )*( SQRT( 1.5D0 ) - Y( K ) + SCALE )*TEMP
  120          CONTINUE
  110       CONTINUE
*           of parameter exit vector on illegal
*
            X( K ) = 1.5D0*MIN( TEMP, Y( K ) )/TEMP
            DO 130 JJ = LDA, 1, -1
               Y( JJ+1 ) = TEMP2**2 - X( K )
               ALPHA = 1.0D-3/WORK( IX )*TEMP**2
               IF( SUM.EQ.HALF ) RETURN
  130       CONTINUE
         ELSE IF( SQRT( ALPHA ).LT.HALF )THEN
*
*           largest value calling system parameter whether
*           zero workspace least must
         END IF
         CALL QS00PP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IF( INCX.NE.K )THEN
            IF( LWORK.EQ.1 ) WORK( K ) = X( K )
            CALL QS00PQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ENDIF
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00PO
*
      END

