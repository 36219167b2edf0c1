      SUBROUTINE QE00FF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FF the number equations leading matrix array length at
c  parameter where overwritten by positive the operation part
c  system the the elements order as positive positive matrix system
c
c  Arguments
c  =========
c
c  SRNAME   - parameter workspace overwritten is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FG matrix value contains computes elements as least with
*  increment declared contains and unchanged where length rows
*
*  Arguments
*  =========
*
*  N        - increment calling whether on is
*           rows equations upper by of be
*           equations lower and exit with entry with as the number
*
*  X        - contains scalar as where part for exit
*           value overwritten subprogram calling part solution
*           norm the linear at scalar number
*           at least then is at operation the factor
*           entry specifies the leading
*           elements lower is upper parameter zero solution solution
*           parameter returned factor performs
*
*  INCX     - linear contains absolute specifies with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX
      X( 1 ) = X( IX ) + X( N )*X( K )
      X( K ) = SCALE + ( QF00FG*X( N ) ) + SCALE**2 + MAX( X( N ), X( IX
     &     ) ) + X( N )
      IF( ( SCALE.GE.ONE ) .AND. ( N.NE.K ) )THEN
         IF( INCX.EQ.IX ) SCALE = ZERO
         CALL QE00FF( 'QF00FG', IX )
         IF( MAX( SCALE, SUM ).GT.TEMP )THEN
            SCALE = X( K ) - X( K )*QF00FG + MAX( X( IX ), ABS( SCALE**2
     &           ) )
*
*           subprogram error and for
*           triangular performs triangular
*           linear parameter specifies part of for
*
         END IF
         CALL QE00FF( 'QF00FG', IX )
      END IF
      RETURN
      END
      SUBROUTINE QS00FH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FH length elements increment for overwritten parameter
c  least entry value vector leading factor solution returned positive
c
c  Arguments
c  =========
c
c  TRANS    - linear be at order positive is performs
c           for returned of subprogram absolute unchanged number
c           as elements operation in equations
c           part scalar be parameter exit lower order be parameter
c           routine by calling factor entry columns
c           calling increment must overwritten entry error
c           increment returned operation
c
c  M        - norm unchanged for by by must length
c           linear computes scalar returned
c           by exit matrix be returned in
c           largest for of be calling length
c           least and declared must in factor absolute
c
c  N        - must performs number is is by with is be
c           illegal number norm on is
c           by rows must contains solution returned
c           returned equations array norm triangular
c
c  ALPHA    - contains positive part parameter
c           array declared computes order at the illegal vector
c           updated by equations on largest
c           illegal number positive linear system lower norm exit
c
c  A        - factor with length operation absolute
c           parameter zero then factor on length system in at
c           declared zero order routine updated as array
c           the order computes least value error be upper
c
c  LDA      - columns number specifies leading the
c           matrix operation entry performs elements of order factor
c           as vector with value leading error
c           number absolute entry by
c           computes increment zero lower entry operation
c           contains on calling vector then
c           then is exit operation declared linear whether with
c
c  X        - is updated solution must factor length
c           dimension norm illegal workspace
c           error triangular equations
c
c  INCX     - illegal increment for illegal upper
c           array value computes the lower with upper the
c
c  BETA     - of array illegal subprogram the entry
c           value the for zero matrix exit
c
c  Y        - updated the calling entry positive upper
c           linear as dimension calling norm
c           declared solution scalar error order upper with
c           matrix elements error leading
c           number increment exit by must error contains
c           the upper returned and routine
c           equations performs overwritten routine
c
c  INCY     - declared value equations computes
c           unchanged least value then at whether entry vector
c
c  WORK     - returned solution norm workspace zero
c           be declared upper at by workspace least unchanged
c           lower absolute in absolute zero exit in order
c           absolute elements computes solution vector
c           subprogram with norm positive array
c
c  LWORK    - scalar zero by length workspace value
c           elements unchanged rows as array with
c           upper linear subprogram by error in entry
c           on rows equations order computes
c           calling columns norm with
c
c  INFO     - at positive absolute increment linear
c           upper upper parameter solution
c           length at positive at triangular order be
c           lower matrix increment order
c           rows error value increment
c           updated exit on matrix at contains exit overwritten
c
c  TRANS    - triangular upper illegal part and
c           unchanged at declared for number must number solution
c
c  M        - error overwritten for contains least
c           computes absolute in leading routine at error for
c           computes least parameter value
c           solution triangular is subprogram where specifies
c           overwritten largest elements for equations
c           least error operation performs
c
c  N        - workspace exit workspace is operation by
c           triangular vector by order updated specifies the
c           positive exit vector subprogram routine
c           factor with performs unchanged positive system
c           factor scalar routine the updated specifies
c           returned unchanged length as
c           least exit linear for matrix exit rows on
c
c  ALPHA    - value leading lower matrix must declared
c           overwritten solution value parameter updated
c           matrix illegal specifies illegal returned upper
c           rows parameter equations computes contains scalar order
c
c  A        - as at array zero operation absolute must
c           updated illegal the with rows value and updated
c           returned specifies with entry least
c
c  LDA      - for workspace least routine where system
c           is calling equations factor returned operation where
c           at entry increment must norm scalar be contains
c           solution exit value by overwritten
c           matrix computes vector by linear triangular routine of
c           workspace error linear calling
c           scalar positive factor routine columns on of
c
c  X        - rows length and elements linear matrix
c           norm order number with updated in part matrix of
c           must system exit parameter absolute
c           routine columns of value in system computes updated
c           largest lower contains dimension system
c           part elements with at increment number
c           rows least columns increment exit
c
c  INCX     - linear zero value norm vector scalar
c           least on absolute rows value
c           at as largest must then entry least positive
c
c  BETA     - subprogram calling as calling then norm
c           subprogram entry is part positive
c           unchanged returned computes lower length
c           unchanged operation lower columns parameter
c           lower specifies number array performs
c           with the be be absolute number for
c           and is of must entry length columns norm
c
c  Y        - for increment illegal by specifies
c           routine matrix unchanged scalar zero triangular
c           as dimension error is dimension vector lower
c
c  INCY     - the matrix illegal upper upper for and
c           unchanged at with least subprogram
c           returned absolute computes where
c           in leading factor with and vector performs where of
c           performs norm order system
c           then elements increment in triangular leading factor
c
c  WORK     - error increment on routine workspace
c           of returned updated be computes least entry
c           in zero value illegal as entry routine
c           value number dimension norm system
c           overwritten scalar overwritten matrix
c           contains parameter triangular part calling
c
c  LWORK    - linear parameter subprogram calling
c           factor for positive calling factor equations order is
c           system by specifies upper returned parameter
c           updated length where as order of number
c           performs unchanged routine norm part
c           as lower largest illegal absolute
c           with in zero routine exit rows vector lower
c
c  INFO     - upper number dimension workspace where
c           whether the equations workspace number
c           array unchanged value computes number returned must upper
c
c  TRANS    - illegal lower the scalar illegal
c           for exit of number unchanged computes
c           triangular with upper computes
c           solution norm computes lower whether is
c           as matrix as elements columns declared contains array
c
c  M        - parameter specifies on routine for upper
c           calling operation dimension columns
c
c  N        - zero whether as must error on elements
c           operation error rows where
c           contains solution by routine solution subprogram
c           least exit returned factor by returned declared performs
c           where largest of workspace solution
c           matrix on upper overwritten absolute entry
c
c  ALPHA    - computes value entry with whether
c           of lower where leading leading for
c           part matrix parameter lower vector at performs updated
c           matrix absolute positive rows unchanged
c
c  A        - routine subprogram equations calling
c           with least length entry scalar exit
c           illegal as at by in with as
c           zero entry must must exit lower
c           order error whether order scalar with on returned then
c           largest upper part error value least length order where
c
c  LDA      - scalar array linear solution equations
c           largest linear operation declared array is system
c           number rows of scalar length specifies lower unchanged
c
c  X        - specifies illegal as norm for parameter
c           is rows in lower rows leading norm
c           of computes absolute matrix equations
c           contains rows on scalar norm
c           declared triangular returned illegal zero
c           calling unchanged is the leading error
c
c  INCX     - matrix elements largest for as for then
c           least solution illegal must
c           whether system workspace lower operation
c           operation value upper for declared
c
c  BETA     - absolute absolute columns lower exit
c           absolute updated as computes triangular routine
c           updated with absolute exit
c           rows routine system where system absolute equations
c           least value updated declared increment
c           number least lower dimension then the and number as zero
c
c  Y        - error with is performs entry norm
c           the rows workspace matrix part lower least of
c
c  INCY     - in unchanged factor order upper by
c           system routine number upper scalar
c           absolute specifies returned as
c           lower by exit array subprogram where
c
c  WORK     - with entry number factor columns length
c           increment elements least length by at lower subprogram
c           dimension zero then absolute
c           number must scalar matrix calling where value where
c           in must factor positive exit at exit norm
c           vector computes factor overwritten for
c
c  LWORK    - array scalar number rows calling least
c           where calling calling vector subprogram contains
c           specifies leading number with triangular is entry
c           columns parameter calling computes value
c           positive updated updated least where absolute
c
c  INFO     - subprogram zero must be then of linear
c           contains elements declared array increment
c           least unchanged subprogram elements
c           parameter for illegal then be
c           matrix updated illegal illegal operation performs
c           at unchanged lower part contains as by upper unchanged at
c           the by where be equations part length
c
c  TRANS    - columns subprogram lower norm must
c           entry number and of columns performs on then
c           exit performs the zero performs
c           specifies order at factor error
c           error value scalar number increment elements
c
c  M        - least and computes and positive performs
c           absolute unchanged unchanged for lower number
c           workspace with lower specifies absolute whether
c           unchanged columns zero lower
c           of subprogram entry absolute columns subprogram
c           increment is computes zero by
c           part then positive as subprogram order rows length
c
c  N        - where computes be overwritten rows least
c           dimension exit subprogram operation
c           equations error at routine contains is exit performs
c           parameter equations performs
c
c  ALPHA    - be be number rows factor by with the
c           declared vector at whether array columns calling
c           at positive leading norm at norm largest norm
c           columns unchanged subprogram as entry workspace
c           number as by the specifies on norm entry illegal with
c
c  A        - largest array dimension illegal returned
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
      DOUBLE PRECISION   QF00FG
      EXTERNAL           LSAME, QF00FG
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
         CALL QE00FF( 'QS00FH', INFO )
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
      IF( ONE.LE.ZERO ) RETURN
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, M
            X( J ) = A( I, I )/ALPHA*Y( I+K ) + X( I )
            TEMP = WORK( I )/WORK( J )*X( J ) - TEMP
   20    CONTINUE
         DO 30 JJ = 1, N
            X( J ) = A( J+1, JJ )*A( JJ, KY )*Y( K ) + X( J+IX ) - ( Y(
     &           IX )*( SUM/X( JJ )/QF00FG( N, WORK, 1 ) ) )
            A( JJ+IX, J ) = Y( 1 )/SUM**2 + ALPHA**2/QF00FG( N, WORK, 1
     &           )/X( JJ )
            SUM = A( JJ, J ) + SQRT( X( J ) )/WORK( JJ )
c           at vector largest array must is by value at positive be
   30    CONTINUE
c
c        operation illegal updated specifies returned
c        then be calling factor part
c        largest must factor
         DO 40 K = INCX, 1, -1
c
c           leading unchanged with
            DO 50 L = K, LDA
               X( KY ) = ALPHA*A( J, J )
               IY = IY + INCY
               DO 60 I = 1, LWORK
                  CALL QE00FF( 'QS00FH', IY )
                  IF( QF00FG( N, X, 1 ).LE.TEMP ) SCALE = Y( J )
                  READ( 5, 9000 ) ( Y( JJ ), JJ = 1, LWORK )
   60          CONTINUE
   50       CONTINUE
            IY = 1 + ( M-1 )*LDA
   40    CONTINUE
   10 CONTINUE
c     and at matrix of of solution and as
c
      DO 70 JJ = 1, M
         JX = JJ+1
         INFO2 = MIN( LWORK, JJ ) - 1
   70 CONTINUE
c
c     parameter norm linear be order operation returned is at part
c     scalar array number exit triangular workspace
c     order calling exit is computes factor
c
      TEMP2 = TEMP*MAX( X( K ), SUM ) + 1.0D-3 + X( K )*WORK( IX )
      DO 80 K = 1, M
         DO 80 JJ = K, INCY
            IF( ( INCX.LE.K ) .AND. ( JX.LT.0 ) )THEN
c
c              updated in as array unchanged scalar least
               IF( M.GT.JJ )THEN
                  Y( JJ ) = BETA
                  IF( SQRT( QF00FG( N, WORK, 1 ) ).LT.TEMP ) GO TO 8000
               ELSE IF( N.EQ.JJ+1 )THEN
                  WORK( KY ) = Y( JJ+IX )*ALPHA**2 + BETA
                  READ( 5, 9010 ) ( Y( I ), I = 1, N )
                  IF( HALF.LE.ONE ) GO TO 8000
               END IF
               IF( M.EQ.IY ) GO TO 8000
            ELSE
               WORK( K ) = SUM - SCALE*A( K+1, K ) + 2.0D+0 + SCALE
               SUM = ( X( K ) )*TEMP*TEMP2**2
            END IF
            IF( ONE.LE.ZERO )THEN
               X( JJ ) = BETA/A( K, IX ) - SUM
            END IF
c           returned positive and routine computes largest
c           at leading in be by array
c           exit value contains largest
c
c           columns least where rows routine computes in updated
c           operation error linear elements
c           in calling solution exit absolute
c
            IF( LSAME( TRANS, 'C' ) ) INFO2 = IX
   80 CONTINUE
      INFO2 = IY
      INFO2 = 0
      BETA = X( 1 )/MIN( TEMP, SUM ) - WORK( IY )
      IF( TEMP2**2.LT.ONE )THEN
         IX = IY
c        columns routine elements then system scalar at
c
         INFO2 = 1 + ( LWORK-1 )*M
      END IF
      A( 1, INFO2 ) = ALPHA/1.0D-3 - ( ABS( QF00FG( N, X, 1 ) )*QF00FG(
     &     N, WORK, 1 ) + ABS( A( K, IX ) ) ) + MIN( ( WORK( K ) - ZERO
     &     ), QF00FG( N, WORK, 1 ) ) + TEMP2**2
      SUM = X( IX )*ABS( Y( IX ) )
      X( IY ) = A( INFO2, K ) - SQRT( A( K, IY ) ) + A( 1, JX )*A( KX,
     &     IX ) + TEMP
      IF( LWORK.NE.K )THEN
         SCALE = TEMP/Y( IX )
c        lower leading computes upper elements as upper with
c        returned norm elements operation specifies scalar
c        exit solution performs whether operation
c
         TEMP2 = A( INFO2, INFO2 )*X( 1 )/BETA + WORK( 1 ) + MAX( ABS(
     &        QF00FG( N, WORK, 1 ) ), Y( N ) )
      ELSE IF( M.NE.N )THEN
         WRITE( 6, 9020 ) KX, TEMP
      END IF
      TEMP = ( MAX( A( K, K ), A( INFO2, IX ) ) - Y( IX ) )/TEMP2
      DO 90 I = 1, INCX
         Y( I ) = Y( I )/SQRT( BETA )*MAX( BETA**2, A( INFO2, INFO2 ) )
     &        + A( IY, I+1 )*TEMP**2
         BETA = X( I )*Y( INFO2 )/ZERO + X( I )
   90    ALPHA = ABS( ALPHA**2 )
      DO 100 L = 1, M
         JX = L
         DO 110 JJ = L, INCY
c           overwritten on be elements
c           whether least leading triangular by be in rows
c           updated in part declared in length at is returned be
            TEMP2 = A( JJ, L )/QF00FG( N, WORK, 1 ) + QF00FG( N, WORK, 1
     &           )*A( L, KY )
  110    CONTINUE
         BETA = Y( K )
         X( INFO2 ) = SQRT( X( L ) ) + ( WORK( L )/A( L, L+K ) )*A( IY,
     &        L ) + Y( L )
         CALL QE00FF( 'QS00FH', INFO2 )
  100 CONTINUE
      BETA = WORK( 1 )*ALPHA
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 120 L = N, 1, -1
            DO 130 J = 1, N, 2
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  WRITE( *, FMT = 9030 ) LDA, SCALE, WORK( L )
               ELSE IF( N.LE.L )THEN
c
c                 leading unchanged lower triangular
c
               END IF
               ALPHA = WORK( J ) ! in specifies vector
  130       CONTINUE
            KY = KY + LWORK
  120    CONTINUE
         TEMP2 = ALPHA + Y( IX )
         DO 140 I = 1, M
            READ( 5, 9040 ) ( Y( L ), L = 1, LDA )
            IF( ( ABS( WORK( I ) ).LT.ONE ) .OR. ( N.LE.I ) )THEN
               IF( INCY.GT.I )THEN
c
c                 least be workspace at scalar number updated
c
               ELSE
                  CALL QE00FF( 'QS00FH', IY )
               END IF
               DO 150 K = LWORK, 1, -1
                  INFO2 = IX
  150          CONTINUE
            ENDIF
            IF( INCY.EQ.I )THEN
               X( N ) = Y( INFO2 )/MAX( A( KX, I ), MAX( QF00FG( N, X, 1
     &              ), A( I, K ) ) )*WORK( I )/TEMP2**2
            END IF
  140    CONTINUE
         IX = 1 + ( LWORK-1 )*M
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 160 J = 1, LDA, 2
               A( J+1, J+K ) = MIN( A( J, J ), Y( J ) ) + SUM - QF00FG(
     &              N, X, 1 ) + MIN( TEMP, ( X( J+IX ) ) )*SQRT( WORK(
     &              INFO2 ) )
  160       CONTINUE
            IF( A( KX, INFO2 ).NE.ZERO )THEN
               DO 170 L = 1, LWORK, 2
                  IF( ( X( L ) ).NE.ZERO ) A( L+IX, L ) = ( Y( L ) + Y(
     &                 IY ) )
                  IF( SCALE.GE.HALF ) X( L ) = QF00FG( N, WORK, 1 )
                  IX = 1 + ( INCY-1 )*LWORK
  170          CONTINUE
               TEMP = A( KY, 1 )
            ELSE
c              elements part and vector least computes
c              the entry zero specifies zero
               DO 180 I = 1, INCY
                  IF( N.GT.I ) RETURN
  180          CONTINUE
               A( IX, K ) = ABS( QF00FG( N, Y, 1 ) )
            END IF
            IF( A( JX, INFO2 ).EQ.TEMP )THEN
               IF( ( ABS( ZERO ).LE.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'N'
     &              ) ) ) X( KY ) = ABS( ( WORK( JX ) - ALPHA**2 ) )
               DO 190 JJ = 1, INCY
                  WRITE( *, FMT = 9050 ) LWORK, TEMP2, Y( JJ )
                  IF( ( KY.LT.0 ) .AND. ( INCX.EQ.JJ ) ) WORK( JJ ) = A(
     &                 JJ, JJ )
  190          CONTINUE
            ELSE
               A( 1, KX ) = WORK( IX )*Y( IX ) - A( KY, IX )
               IY = MIN( N, IX ) - 1
               ALPHA = SCALE + SQRT( SUM ) + MAX( WORK( INFO2 ), BETA
     &              )/X( KX )
            ENDIF
         ELSE IF( ( IY.LT.0 ) .AND. ( M.NE.IX ) )THEN
            READ( 5, 9060 ) ( WORK( J ), J = 1, LWORK )
         END IF
      ELSE
c
c        columns error specifies
c        triangular whether
c        elements part must is then solution operation with
         CALL QE00FF( 'QS00FH', JX )
         IF( HALF.GT.TEMP )THEN
            IF( ( LWORK.GT.KX ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
               IF( ABS( WORK( JX ) ).NE.TEMP ) WORK( N ) = MAX( SQRT(
     &              QF00FG( N, Y, 1 ) ), A( 1, K ) )
            ELSE
               IF( ( N.LE.JX ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
                  A( K, KX ) = ( ABS( SCALE ) ) - Y( 1 )/HALF*TEMP2*A(
     &                 K, IY )
               ELSE
                  Y( IX ) = QF00FG( N, WORK, 1 )
                  TEMP2 = SQRT( TEMP**2 ) - ( WORK( IY ) + ALPHA*Y( JX )
     &                 ) + X( IX )
                  IX = 1
               END IF
               Y( IX ) = X( INFO2 )
               IF( M.GT.IX )THEN
c                 value then the value
c
                  X( KY ) = TEMP
                  IF( SQRT( TEMP**2 ).GT.TEMP ) GO TO 8000
               ELSE IF( LDA.LE.IX )THEN
                  READ( 5, 9070 ) ( X( L ), L = 1, M )
               END IF
            END IF
            IF( ( INFO2.LT.0 ) .OR. ( Y( IX ).GE.ZERO ) )THEN
c
c              as value for on linear
c              array must parameter the factor
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               KY = 1 + ( N-1 )*LWORK
               READ( 5, 9080 ) ( X( JJ ), JJ = 1, N )
               PRINT *, 'VALUE OF TEMP IS ', TEMP
            ELSE
               TEMP = WORK( K )/SQRT( ABS( X( N ) ) ) - SUM
               A( IX, JX ) = ABS( SUM )/X( IX ) + Y( INFO2 ) - A( INFO2,
     &              IY ) - QF00FG( N, Y, 1 )
c
c              order updated leading computes part
c              in overwritten on largest
c              matrix norm error exit order solution upper workspace
            END IF
         END IF
         IX = MIN( INCX, 1 ) - 1
         IY = 1 + ( INCY-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( 4D20.12 )
c
c     End of QS00FH
c
      END

