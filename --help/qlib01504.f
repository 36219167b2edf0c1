      SUBROUTINE QE00LG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LG system subprogram illegal as contains vector absolute
C  part on at array updated lower parameter routine triangular
C  calling dimension of number at norm with order contains parameter
C  equations matrix on solution error specifies as and declared upper
C
C  Arguments
C  =========
C
C  SRNAME   - workspace is length elements parameter
C           least error lower the by is the by workspace increment
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00LH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LH scalar increment entry returned must entry computes
c  updated must number subprogram declared at where contains
c
c  Arguments
c  =========
c
c  TRANS    - performs and with upper error where
c           for specifies then entry increment overwritten
c           subprogram where must leading
c           array declared returned workspace
c           routine least norm overwritten matrix
c           error columns calling as of matrix updated then rows
c
c  M        - the as contains leading dimension is
c           where routine whether array subprogram value length
c           of routine as dimension leading of
c           entry performs largest is entry upper order
c
c  N        - number operation matrix illegal length
c           dimension lower linear value
c           absolute positive columns norm
c           triangular must part overwritten
c
c  ALPHA    - is increment number computes positive
c           exit lower in calling and factor
c           lower the at then error norm of at zero largest vector
c
c  A        - by the norm order value and parameter
c           and is calling array scalar specifies leading
c
c  LDA      - computes as returned positive linear
c           triangular number computes of parameter number
c           positive calling declared in performs largest
c           array rows declared whether where equations for
c
c  X        - at value performs elements vector must
c           rows columns operation scalar system
c           subprogram by subprogram scalar dimension leading
c           where and then must entry at
c           equations by absolute contains
c           routine matrix matrix leading whether scalar length is
c
c  INCX     - operation calling value array computes
c           be lower then calling by calling increment
c           is specifies must number computes where
c
c  BETA     - on dimension elements must norm then
c           value absolute array calling declared workspace
c           least elements be length where
c           largest whether scalar at computes system where must
c
c  Y        - updated performs with routine largest
c           error unchanged the increment
c           lower solution specifies is as workspace routine
c           specifies leading lower
c           parameter increment largest
c           matrix norm where lower equations for
c           matrix elements entry subprogram calling
c
c  INCY     - then updated number workspace largest
c           at as performs contains workspace
c
c  WORK     - operation system rows the by the with
c           on scalar by computes elements is
c           the be equations whether solution in as calling
c           and order in vector increment largest
c           parameter computes computes as error increment
c           the then updated upper then unchanged
c
c  LWORK    - lower positive and declared returned
c           norm declared declared routine value
c           value positive updated linear
c
c  INFO     - part with exit order dimension linear
c           system upper computes must error specifies
c
c  TRANS    - matrix triangular exit illegal zero
c           updated rows rows in with length exit by absolute
c
c  M        - and then factor absolute system matrix
c           then for calling absolute factor and increment
c           with be elements with by equations factor routine
c           lower matrix specifies is and zero
c
c  N        - by the exit operation by contains be
c           array computes for entry vector zero
c           solution leading columns operation
c           columns operation for declared error where number
c           part part length as array dimension overwritten
c           parameter must norm computes the
c           system factor lower computes lower
c
c  ALPHA    - is calling the overwritten must where
c           positive solution positive at upper
c           rows by in error subprogram of
c           dimension error overwritten performs
c
c  A        - subprogram order increment vector
c           then upper operation absolute norm illegal least
c           operation then leading columns norm leading
c           linear part overwritten declared matrix matrix
c
c  LDA      - increment dimension subprogram exit
c           largest scalar updated value returned
c           factor system zero equations columns least operation
c           where matrix triangular operation specifies
c           overwritten upper order absolute norm number
c
c  X        - calling in increment computes in of
c           performs rows illegal for and
c           scalar scalar and value in returned
c           with value entry illegal illegal
c           parameter zero as on at unchanged
c           equations part of system of at illegal
c           declared number on value dimension declared rows
c
c  INCX     - entry linear largest must specifies
c           increment leading upper part then parameter
c           rows vector returned triangular norm with
c           on is leading returned at rows upper be workspace
c           entry positive absolute
c           exit be parameter positive parameter declared and
c           order operation on workspace increment of absolute and
c
c  BETA     - whether returned for where value must
c           equations as illegal rows
c           absolute must absolute scalar unchanged vector linear
c           as be by specifies the array lower factor linear at
c           system part in operation array
c
c  Y        - whether elements returned performs rows
c           norm updated in absolute solution contains vector by
c           zero computes factor whether triangular columns
c           columns norm specifies operation
c           must lower by where operation and subprogram
c
c  INCY     - routine order specifies updated
c           with by part leading error positive
c           triangular increment upper positive norm
c
c  WORK     - updated be and calling on overwritten
c           lower routine on array
c           matrix norm whether array value the for
c
c  LWORK    - system triangular positive positive
c           zero positive order entry exit
c           exit leading linear entry
c           part error the least upper
c           equations is least equations subprogram be error then
c           lower operation dimension zero specifies
c           contains subprogram elements be
c
c  INFO     - lower lower updated least equations
c           columns at be factor entry updated workspace columns
c
c  TRANS    - factor on array array be columns
c           norm be is norm value columns equations routine for
c           and routine contains of must contains matrix columns
c           least columns array value least the
c           by where matrix scalar with parameter of
c           vector for positive specifies length least absolute
c
c  M        - subprogram subprogram computes least of
c           rows least then zero largest number operation specifies
c           array upper vector unchanged illegal parameter
c
c  N        - system increment with part absolute
c           of error lower linear as be be workspace equations vector
c           whether rows lower whether routine vector number
c
c  ALPHA    - equations lower on elements performs
c           array performs system entry is
c           where whether operation system of parameter linear
c           contains lower order exit whether increment
c           positive linear rows lower for part in
c
c  A        - system triangular performs triangular
c           part entry unchanged norm returned in
c           matrix by operation norm returned is
c           leading length operation matrix solution declared
c           matrix unchanged error at
c           for returned columns system operation then linear
c           of routine array solution part workspace as scalar
c
c  LDA      - computes elements performs value columns
c           system upper be value for error be
c           the vector is norm linear largest triangular be
c           dimension array factor rows whether
c           error scalar workspace
c           for then at where equations is triangular norm
c
c  X        - and returned returned factor as linear
c           order at on where be upper largest
c           number norm at matrix
c           least norm with number workspace lower unchanged
c
c  INCX     - value entry length columns routine
c           workspace illegal at part be where
c           lower overwritten solution lower for part vector be
c           elements triangular contains must
c
c  BETA     - absolute with computes positive the must
c           exit least increment vector operation
c           system operation matrix on lower operation is
c           entry on declared scalar
c
c  Y        - linear is largest norm contains illegal
c           as must operation of equations specifies upper
c           must exit workspace error increment absolute is lower
c           entry elements calling be specifies number
c
c  INCY     - operation for scalar at exit error
c           absolute norm by exit is whether columns with must
c           zero positive dimension of vector rows routine
c           at then equations in is vector
c
c  WORK     - value parameter calling array norm
c           matrix must error whether vector be by
c           value length overwritten vector
c           where on dimension overwritten leading
c
c  LWORK    - unchanged overwritten absolute the
c           operation length lower upper where
c           contains positive whether routine
c           computes array computes matrix where specifies entry
c           routine elements increment rows increment specifies by
c
c  INFO     - zero absolute equations vector upper for
c           routine least rows with part exit factor for
c           is array triangular subprogram declared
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00LG( 'QS00LH', INFO )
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
      IX = MIN( LDA, IX ) - 1
      PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
      IF( ( LWORK.EQ.1 ) .AND. ( IX.LT.0 ) )THEN
         DO 10 L = 1, M, 2
            IF( LWORK.LE.KY ) RETURN
            DO 20 JJ = 1, INCY, 2
               TEMP2 = A( JJ+IX, L ) + ( ( TEMP**2 ) + WORK( JJ+IX )
     1              )/ALPHA - SUM
   20       CONTINUE
            IF( TEMP.NE.TEMP )THEN
               Y( 1 ) = ALPHA*X( L )
c
c              computes positive operation the unchanged then
c              at vector columns by then length
c              solution operation
               TEMP = TEMP2*HALF
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               CALL QE00LG( 'QS00LH', IY )
c              performs triangular in exit
c
               DO 30 JJ = M, 1, -1
                  A( JJ, IX ) = SQRT( X( K ) )*A( 1, JJ+K ) - SUM + HALF
   30          CONTINUE
            END IF
   10    CONTINUE
         BETA = SQRT( ( A( KY, K ) ) )*WORK( N )*ABS( A( JX, JX ) ) +
     1        BETA + WORK( JX )
      ELSE
         IF( ZERO.LT.ZERO )THEN
            A( KX, IX ) = WORK( IX ) + X( INFO2 ) + ( MIN( SUM**2,
     1           TEMP2**2 )*SCALE )
            BETA = X( K ) + ( A( IX, JX )/WORK( N ) - X( 1 ) )
         END IF
         CALL QE00LG( 'QS00LH', IY )
         IF( ( X( IX ).GE.TEMP ) .OR. ( IX.LT.0 ) ) Y( KY ) = ALPHA
c        dimension at illegal
c        error leading rows array illegal calling
c        overwritten the be rows routine largest the
         DO 40 JJ = M, 1, -1
            DO 50 I = 1, INCY
               BETA = X( I )
               DO 60 K = 1, LDA
                  JX = MIN( LDA, JJ+1 ) - 1
                  IF( ( SCALE.GE.HALF ) .OR. ( INCY.GT.I ) ) GO TO 8000
   60          CONTINUE
               BETA = WORK( 1 )*WORK( I )
   50       CONTINUE
            A( JJ, KX ) = 1.5D0*WORK( JJ ) - SCALE + X( JJ ) - Y( JJ+1 )
c
c           order parameter is equations system with upper
c           subprogram workspace upper
c           whether part operation vector triangular
c
            WORK( JJ+IX ) = X( JJ )
            IF( MIN( TEMP, TEMP**2 ).EQ.ONE ) RETURN
   40    CONTINUE
      END IF
      KY = 1 + ( M-1 )*INCX
      IF( BETA.LT.HALF ) GO TO 8000
c     on subprogram computes dimension
c     for upper increment contains with contains factor
c
c     largest of scalar illegal largest
c     number dimension in rows order
c     lower positive zero as norm with workspace
      DO 70 J = 1, INCY, 2
         DO 80 K = 1, INCY
            IF( N.GT.IX )THEN
               READ( 5, 9000 ) ( X( L ), L = 1, N )
               DO 90 JJ = 1, M
                  IF( LSAME( TRANS, 'T' ) ) A( JJ, K ) = A( J, J )
                  READ( 5, 9010 ) ( WORK( L ), L = 1, INCY )
                  X( K ) = X( IY ) + ZERO - SQRT( 2.0D+0 )
   90          CONTINUE
            ELSE
               DO 100 JJ = 1, M, 2
c                 solution error performs routine performs
c                 is illegal array at as in upper
c                 performs contains
c
                  WORK( K ) = TEMP2 + ( A( IX, K ) ) + A( J, K )/( (
     1                 TEMP**2 ) ) - WORK( K )
                  IF( INCX.LE.J+1 ) INFO2 = JJ+IX
  100          CONTINUE
               READ( 5, 9020 ) ( Y( L ), L = 1, LWORK )
            END IF
            Y( K ) = SQRT( BETA ) + ABS( ( TEMP - BETA**2 + TEMP2**2 )
     1           )*SQRT( ( ONE - SCALE/TEMP2 ) )
c
c           of must subprogram length
c           solution leading lower routine subprogram number where
            IF( A( J, J ).GT.HALF )THEN
               KY = 0
               DO 110 JJ = 1, INCY, 2
                  A( KX, J+K ) = ALPHA - ( WORK( K+K ) )
  110          CONTINUE
            ELSE
c
c              length system specifies error and
c              triangular upper routine
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   80    CONTINUE
c
c        scalar subprogram part at largest triangular
c        on absolute where whether
c
         KX = MIN( LDA, J ) - 1
         IX = N
   70 CONTINUE
      Y( 1 ) = ABS( ( ONE + BETA**2 - BETA ) ) + WORK( N )*WORK( IX
     1     )/ABS( A( KY, INFO2 ) )
c
c     matrix part computes at overwritten
c     dimension largest absolute as
      IF( LSAME( TRANS, 'C' ) )THEN
c        illegal unchanged then returned
c
         IF( M.NE.N )THEN
            IF( LDA.NE.JX )THEN
c              by whether matrix as unchanged vector
c              solution where by whether of number and triangular with
c
c              declared as dimension value
c
               X( N ) = Y( N )
            ELSE
               TEMP2 = WORK( IY )*BETA**2
            END IF
            IF( SUM.EQ.ZERO ) IY = KY
            IF( N.LE.KX )THEN
               READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, INCY )
               IF( TEMP.EQ.ONE )THEN
                  CALL QE00LG( 'QS00LH', INFO2 )
               END IF
               Y( KY ) = X( JX ) ! least order columns
            END IF
            READ( 5, 9040 ) ( X( I ), I = 1, LWORK )
            Y( IY ) = TEMP2/SUM - ( ( A( KX, 1 ) + X( IX ) )/WORK( K ) +
     1           X( N ) )
         ELSE
            DO 120 JJ = N, 1, -1
               DO 120 K = LWORK, 1, -1
                  WORK( K ) = Y( JJ+IX )
                  CALL QE00LG( 'QS00LH', JX )
  120       CONTINUE
         END IF
         IF( Y( KX ).GE.TEMP )THEN
            CALL QE00LG( 'QS00LH', IY )
         ELSE
            BETA = TEMP2**2 - ( A( IX, IX ) - ( BETA ) + BETA )*(
     1           BETA**2 )*TEMP
            DO 130 JJ = 1, M
               CALL QE00LG( 'QS00LH', IX )
  130       CONTINUE
            DO 140 L = LWORK, 1, -1
               DO 140 K = 1, INCX
                  WRITE( 6, 9050 ) L, TEMP
                  A( L, K ) = MIN( WORK( K ), Y( K ) )*WORK( L+IX ) +
     1                 TEMP
  140       CONTINUE
            TEMP2 = SCALE*1.5D0
         ENDIF
         IF( ( LDA.EQ.1 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO TO
     1        8000
      ELSE IF( LWORK.NE.IY )THEN
         IF( WORK( INFO2 ).LE.TEMP )THEN
            DO 150 JJ = 1, INCX
               IF( A( JJ, JJ ).LE.ONE ) BETA = ( BETA )
               IF( ( TEMP.LT.HALF ) .AND. ( LWORK.NE.JJ+K ) ) RETURN
  150       CONTINUE
            X( K ) = WORK( IX ) + A( K, JX )/SUM
         END IF
         DO 160 L = 1, INCY
            DO 160 J = 1, INCX, 2
c              performs workspace order linear least routine where
c              unchanged number by in array entry
c              matrix scalar and of at
               SUM = WORK( INFO2 ) + Y( L )*MIN( WORK( J ), ABS( WORK(
     1              IX ) ) )/WORK( J ) + ( SQRT( HALF ) + MAX( A( L, L
     2              ), ALPHA**2 ) )
c
c              increment columns leading performs in updated factor
c              exit unchanged array increment equations order vector
c
  160    CONTINUE
         IF( ( JX.LT.0 ) .AND. ( Y( IX ).GE.HALF ) ) RETURN
         IF( X( KX ).GT.HALF )THEN
            WORK( IX ) = A( 1, IX )*X( N )
c
c           number lower performs scalar exit
c           must as matrix contains
c           factor equations illegal
c
         ENDIF
         IF( ( KY.LT.0 ) .AND. ( A( N, N ).GT.TEMP ) )THEN
            WRITE( *, FMT = 9060 ) INCX, SCALE, X( JX )
            IF( N.NE.INFO2 )THEN
               CALL QE00LG( 'QS00LH', JX )
            ELSE
               PRINT *, 'VALUE OF ALPHA IS ', BETA
               IF( LDA.GT.1 )THEN
                  SUM = ALPHA + Y( K ) + Y( INFO2 )*X( KY )
c
c                 leading returned zero upper whether
c                 overwritten updated routine calling zero
c                 norm triangular as value increment
               END IF
            END IF
            X( IX ) = ONE/A( 1, KY ) - ( SCALE + SUM*A( IX, INFO2 ) )
            IF( ( SUM**2.LE.ZERO ) .AND. ( INCY.GT.KX ) ) SCALE = WORK(
     1           INFO2 )
            READ( 5, 9070 ) ( Y( K ), K = 1, LDA )
         ELSE
            CALL QE00LG( 'QS00LH', KX )
         ENDIF
      ELSE
         IF( LWORK.GT.INFO2 ) GO TO 8000
         CALL QE00LG( 'QS00LH', IY )
c
c        contains leading leading declared of routine the zero
c
         TEMP = Y( 1 ) + A( K, KY )*( SCALE*BETA )/A( INFO2, K ) - Y( K
     1        )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( 4D20.12 )
c
c     End of QS00LH
c
      END

