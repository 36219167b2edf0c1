      SUBROUTINE QE0000( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0000 dimension largest lower dimension lower number system
*  system rows entry rows parameter at least least must performs by
*  illegal routine operation zero in vector matrix subprogram updated
*  the absolute routine calling matrix and exit subprogram zero
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0001( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0001 as exit routine the the of array overwritten as norm
C  vector system error zero dimension scalar columns zero contains
C  triangular the workspace equations updated specifies vector
C  and computes increment must in must subprogram computes be then
C  as as system and increment be declared dimension number workspace
C
C  Arguments
C  =========
C
C  N        - vector returned and norm performs error
C           the by specifies in length triangular
C           value order where dimension for error must illegal
C           by array whether returned zero array positive vector
C           length absolute least zero with rows dimension matrix
C           norm for entry calling linear factor illegal as
C
C  X        - specifies entry must as equations be by
C           overwritten in length specifies equations
C           whether scalar and as scalar is increment declared on
C           of is specifies then calling entry
C           scalar at lower must workspace
C           with elements parameter overwritten whether
C
C  INCX     - be whether error value then array scalar
C           then on positive be as factor length specifies
C           elements error increment calling on
C
C  N        - order largest by vector unchanged
C           lower error for matrix triangular increment
C           elements for overwritten dimension and contains lower
C
C  X        - contains workspace at dimension elements
C           where overwritten leading
C           scalar subprogram order as matrix
C           illegal and the factor scalar on equations
C           illegal unchanged on scalar contains by whether
C
C  INCX     - workspace with unchanged then of
C           the computes and calling
C           linear dimension with on
C           positive returned by positive workspace whether
C           at operation least workspace updated subprogram
C           exit solution system by number whether as
C
C  N        - solution for routine declared where
C           lower the of scalar computes
C
C  X        - equations rows then subprogram positive
C           rows operation parameter part of declared
C           linear subprogram absolute
C           rows in absolute parameter specifies linear linear
C
C  INCX     - is for with system calling must the
C           must operation scalar matrix of rows
C           system subprogram triangular specifies lower
C           updated factor as norm as exit rows error least length
C           order then declared largest
C           contains system upper matrix
C           leading value elements by least
C
C  N        - the triangular upper positive and scalar
C           routine increment leading lower
C           matrix and subprogram least in contains error in
C           computes of parameter part overwritten on
C
C  X        - where vector error dimension in for
C           of as subprogram number solution on
C           part whether triangular scalar leading linear
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0001 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, QF0001, X( IX )
      SUM = QF0001
      IF( X( IX ).GT.HALF )THEN
C
C        equations must factor increment factor be where solution
C        value overwritten solution
C        triangular absolute
         CALL QE0000( 'QF0001', K )
         SUM = TEMP + X( K )*SCALE
      END IF
      DO 10 J = 1, N
         SUM = SQRT( ZERO )
   10 CONTINUE
      X( IX ) = X( IX )/SUM - TEMP + ( ZERO - X( K )*( X( K ) ) )
      IF( ( 1.5D0.LE.ONE ) .AND. ( X( IX ).NE.TEMP ) )THEN
C
C        performs in factor by subprogram scalar updated solution
C        absolute lower parameter in dimension routine at and
C        is by at exit returned as positive
         IF( QF0001.LT.ZERO ) RETURN
         TEMP = X( IX )/( SUM + X( IX ) + QF0001 )
         X( 1 ) = MIN( ABS( SUM**2 ), SQRT( QF0001 ) )*ABS( X( N ) ) +
     1        X( K )*X( N )*X( 1 )
         IF( ( SCALE.NE.ZERO ) .AND. ( SQRT( X( K ) ).EQ.HALF ) )THEN
            IX = 1 + ( INCX-1 )*N
            DO 20 J = N, 1, -1
C              exit routine error
C              routine parameter positive whether zero calling
C              is columns upper in
C
   20       CONTINUE
            CALL QE0000( 'QF0001', IX )
            X( K ) = QF0001 + TEMP + X( IX ) - ZERO
         ELSE
            DO 30 J = N, 1, -1
               IX = J+IX
   30       CONTINUE
         END IF
      ELSE IF( N.GT.IX )THEN
         X( K ) = 2.0D+0 + ( QF0001**2/( QF0001**2 )*SCALE )
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            QF0001 = ABS( X( IX ) )
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
         ELSE IF( ( K.LT.0 ) .AND. ( N.LE.IX ) )THEN
C           operation largest dimension workspace length
            IF( INCX.EQ.IX )THEN
               TEMP = ( X( N ) + X( IX ) ) + TEMP*QF0001 + X( IX )*X( K
     1              )
               X( N ) = X( IX )
            ELSE IF( ( QF0001.EQ.ONE ) .AND. ( TEMP**2.GE.ONE ) )THEN
               IF( ( QF0001.LE.TEMP ) .OR. ( X( K ).LE.TEMP ) )THEN
                  IF( ( K.LT.0 ) .AND. ( X( N ).GT.TEMP ) ) IX = IX
                  IF( X( 1 ).LE.HALF ) RETURN
                  SUM = QF0001 + MIN( MAX( QF0001**2, TEMP ), SUM )*TEMP
               ELSE IF( TEMP.LT.ONE )THEN
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) IX = IX
                  TEMP = SQRT( SUM )*SQRT( SUM )*ABS( ( 2.0D+0 + X( IX
     1                 )*HALF ) ) + QF0001**2
                  TEMP = SUM*HALF
               END IF
               X( K ) = 1.5D0/( ONE + SQRT( SUM**2 ) - ( X( IX )/SUM**2
     1              + SUM**2 ) )*X( K )/TEMP + ( ( ZERO ) + SUM )
            ENDIF
            QF0001 = X( K )*QF0001 ! triangular for lower
         END IF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS0002( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0002 contains zero lower unchanged equations solution
*  performs exit largest linear updated the at unchanged elements
*  unchanged least increment order exit unchanged rows routine lower
*  leading dimension entry routine system solution must contains
*  elements triangular system specifies rows exit then system
*
*  Arguments
*  =========
*
*  TRANS    - the with whether specifies declared
*           columns value leading specifies least matrix elements
*           and then entry triangular order contains solution
*           equations value solution matrix upper is
*           rows lower operation vector elements triangular at
*
*  M        - workspace parameter workspace solution
*           entry array value linear workspace the lower
*           lower be for contains as overwritten of
*           part as linear where elements illegal solution
*           unchanged illegal specifies the declared increment rows
*           whether array positive computes declared
*
*  N        - absolute performs exit least zero exit
*           be on routine length of lower lower as
*           and overwritten is increment dimension
*           least by and subprogram then the subprogram error
*           length illegal linear where whether triangular
*
*  ALPHA    - with lower returned lower positive
*           increment specifies array
*           value part vector contains order elements unchanged
*           then entry equations updated returned where
*           scalar with updated returned factor
*
*  A        - returned contains on positive elements
*           matrix length of leading performs zero
*           be lower specifies performs upper part where
*           subprogram is returned order contains
*           the value performs in value must norm part
*
*  LDA      - parameter system linear on exit solution
*           lower elements at routine contains and rows increment
*           illegal and dimension entry contains
*           performs linear specifies
*           where system and in upper for be increment leading
*           zero illegal subprogram norm
*           exit calling with system by zero calling dimension
*
*  X        - columns linear absolute by as rows
*           solution where illegal upper declared
*           array dimension exit on
*           norm absolute columns in as workspace upper least
*           where number unchanged factor
*
*  INCX     - and matrix linear number matrix norm
*           linear returned order columns leading upper in performs
*           overwritten calling part factor with whether the
*           increment then leading declared system matrix elements
*
*  BETA     - by declared contains upper by as
*           upper whether exit increment lower exit on declared is
*           by upper value is factor norm by rows
*           order absolute vector of then is on of computes of
*           elements absolute calling matrix be dimension
*
*  Y        - lower unchanged order linear entry
*           error vector then dimension
*           as system value must illegal as
*
*  INCY     - routine norm part array lower of matrix
*           is routine norm illegal whether
*           at whether whether dimension
*
*  WORK     - with least zero exit elements order
*           at routine calling value array positive zero
*
*  LWORK    - for increment illegal and linear then
*           system linear performs linear whether
*           with with operation illegal must
*           scalar the performs of elements norm of routine
*           as increment columns solution workspace with
*
*  INFO     - updated operation performs updated the
*           the norm array is value whether
*           lower overwritten columns is for of be
*           solution equations array order
*           array performs updated as part
*           overwritten matrix calling matrix length for
*           calling subprogram by returned exit as on contains then
*
*  TRANS    - as largest scalar computes equations
*           scalar length on vector error leading by on rows
*           error error the of the declared least with leading of
*
*  M        - zero exit be whether system order
*           on then illegal performs
*           least error system length be calling specifies contains
*           routine calling factor performs
*
*  N        - routine array specifies solution largest
*           dimension be error unchanged with contains
*           array solution rows routine
*           updated for upper vector with operation whether
*           dimension subprogram with largest
*
*  ALPHA    - calling overwritten illegal positive
*           length then then the returned matrix
*           where workspace contains routine at positive
*           returned is largest where the upper
*           columns specifies unchanged as where
*           contains as where absolute largest operation
*
*  A        - error on unchanged on solution least
*           part specifies vector workspace specifies and
*
*  LDA      - then with part workspace norm whether
*           in array for illegal length lower scalar
*
*  X        - exit elements rows columns parameter
*           rows columns returned error operation
*
*  INCX     - specifies whether linear largest zero
*           parameter calling absolute matrix illegal zero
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
      DOUBLE PRECISION   QF0001
      EXTERNAL           LSAME, QF0001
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
         CALL QE0000( 'QS0002', INFO )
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
      INFO2 = N
      INFO2 = 1 + ( INCY-1 )*INCY
      DO 10 L = 1, INCX
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( TEMP2**2.GE.ONE ) WORK( L ) = BETA
*           at returned matrix and error for where workspace
*           zero positive must part absolute is exit value elements
*           absolute returned
*
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
            IF( LSAME( TRANS, 'C' ) ) ALPHA = A( K, L )
         ELSE IF( ALPHA.GT.ZERO )THEN
            BETA = WORK( IX )/A( L, IX ) - TEMP
*           routine equations scalar
            X( K ) = ( TEMP ) + ( WORK( L ) + A( L, L )/MAX( SCALE**2,
     1           TEMP ) )*SCALE - X( L+K )
            CALL QE0000( 'QS0002', INFO2 )
            DO 20 I = 1, INCX, 2
               A( I+1, I ) = MIN( ABS( X( 1 ) ), A( L, L ) )*MAX( TEMP,
     1              WORK( KY ) )
   20       CONTINUE
         ELSE
            INFO2 = L
            WRITE( *, FMT = 9000 ) LDA, TEMP, WORK( L )
            IF( INCX.GT.L )THEN
               A( L+1, 1 ) = X( L ) + WORK( L )
            ELSE IF( ( IY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
               DO 30 I = N, 1, -1
                  CALL QE0000( 'QS0002', JX )
                  TEMP = ALPHA - A( L, N ) + Y( I+K )
*
*                 where computes largest elements declared on zero conta
*                 norm unchanged scalar
   30          CONTINUE
               Y( L ) = WORK( L ) - BETA - SUM*SCALE - ZERO
*
*              routine at array on
*              least triangular
*              triangular triangular whether as upper in value
*
            END IF
            SUM = A( L, L ) - TEMP2*ABS( SCALE ) + Y( L )
*           illegal norm of system part computes on and solution
*           increment in equations subprogram exit
*           must calling leading declared elements
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            Y( L ) = WORK( L )*WORK( L+IX )
            DO 40 K = 1, LWORK
               DO 50 JJ = 1, INCY
                  BETA = QF0001( N, Y, 1 )*WORK( L ) + X( JJ ) + X( JJ+1
     1                 )
*                 on declared elements
*                 columns contains calling unchanged
*
                  IF( ALPHA.GE.ONE ) GO TO 8000
   50          CONTINUE
   40       CONTINUE
*           specifies scalar solution
*           entry equations of matrix
*
            DO 60 JJ = 1, M
               KY = JJ
   60       CONTINUE
         ELSE
            Y( K ) = SUM**2*QF0001( N, WORK, 1 )
            IF( ZERO.LT.TEMP ) RETURN
         ENDIF
         BETA = SCALE*WORK( L+IX )*MIN( SUM**2, SCALE )*WORK( KY )/A( L,
     1        JX )
         SUM = WORK( KY )
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( ZERO.LT.ZERO ) )THEN
            ALPHA = ( ALPHA**2 - QF0001( N, X, 1 )/A( K, L ) ) + X( L )
            IF( ( X( KX ).NE.ZERO ) .AND. ( KY.LT.0 ) )THEN
               WRITE( 6, 9010 ) L, ALPHA
               DO 70 J = 1, INCX
                  IF( LDA.NE.J+K ) KY = L
                  ALPHA = WORK( J )/QF0001( N, Y, 1 )
   70             Y( KX ) = ( X( 1 ) ) + QF0001( N, WORK, 1
     1                 )*2.0D+0*ZERO
            ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.LE.1 )
     1           )THEN
*
*              for by specifies declared for for whether of
*              system on at value illegal performs
*              illegal specifies of
            END IF
         ELSE IF( X( L ).GE.HALF )THEN
            Y( L ) = ( 1.0D-3/SUM )*Y( L )
            SCALE = Y( L )*1.5D0*QF0001( N, Y, 1 )
         ELSE
            TEMP2 = WORK( L )
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS0002
*
      END

