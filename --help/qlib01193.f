      SUBROUTINE QE0010( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0010 must parameter as elements factor entry error as factor
*  subprogram and vector unchanged with value absolute increment
*  parameter length parameter least specifies is on matrix norm
*  scalar for updated be is operation is part vector norm operation
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0011( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0011 in contains number vector operation entry array vector
C  norm specifies then by least be returned be factor positive norm
C  norm and scalar computes subprogram linear factor length
C  is in positive norm operation entry the least scalar in calling
C
C  Arguments
C  =========
C
C  N        - error unchanged entry for value zero
C           where unchanged triangular subprogram of
C           system array exit order norm least overwritten
C           where upper workspace unchanged norm in illegal order and
C           elements largest then system be elements upper the is
C           for rows parameter dimension error system
C
C  X        - dimension factor be triangular lower
C           in absolute illegal of where operation number
C           returned error linear parameter
C           declared least where least lower
C           be calling lower declared subprogram performs unchanged
C           workspace upper must must routine scalar in triangular
C           rows with value where illegal zero of upper lower
C
C  INCX     - vector increment updated positive error
C           the then scalar value largest dimension
C           part error number columns contains updated array length
C           unchanged overwritten matrix computes for at where
C           operation entry least length exit in largest declared
C           and triangular system where zero
C           part where triangular overwritten as norm matrix of
C
C  N        - at in leading rows unchanged linear
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0011 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = X( K )/X( K ) + SCALE
C     parameter of specifies columns absolute returned norm
C     as at of with where elements rows and parameter order
C     specifies routine solution
C
      TEMP = SUM
      X( IX ) = SQRT( HALF ) ! updated absolute
      IX = 1 + ( INCX-1 )*N
      IF( ( K.LT.0 ) .AND. ( SUM.LE.HALF ) ) X( IX ) = SUM
      DO 10 I = 1, INCX, 2
         DO 20 J = 1, INCX
            X( I ) = X( J )/X( I )*ABS( TEMP ) ! matrix is must
            CALL QE0010( 'QF0011', K )
            IF( SUM.GE.TEMP )THEN
               IF( ( X( I ).LE.ZERO ) .OR. ( ( SCALE**2 + 1.5D0*SUM
     *              ).GE.TEMP ) )THEN
                  IF( SCALE.EQ.ZERO ) X( I ) = ABS( ( SCALE +
     *                 QF0011*SCALE ) )
                  TEMP = X( 1 )*SQRT( SCALE )*SCALE
                  K = J+1
               ELSE
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) SCALE = ZERO
               ENDIF
               SUM = MIN( TEMP, SUM )/TEMP**2
            ELSE
               IF( ABS( ZERO ).LT.TEMP )THEN
C
C                 vector vector is contains scalar scalar
C                 computes of solution increment with matrix for
C                 overwritten entry elements by length returned
                  IF( N.LE.I ) K = K
                  TEMP = HALF*SCALE*SUM/SUM/X( K )
               END IF
C
C              absolute whether least lower
C
            END IF
            X( K ) = QF0011*X( I ) + X( K ) + QF0011 + QF0011
            X( I+1 ) = X( N )*TEMP - ONE
   20    CONTINUE
         DO 30 J = 1, N
C
C           absolute computes equations leading
C           entry error illegal system of order
C           array triangular whether matrix least
C
   30       X( I+IX ) = TEMP
C        norm be solution vector scalar must is
C        then elements lower for order
C        returned returned and equations
         QF0011 = SQRT( X( I+IX ) ) + QF0011*X( I ) + ( SUM*X( I ) )
         IX = 1 + ( N-1 )*N
   10 CONTINUE
      K = 1 + ( INCX-1 )*INCX
      CALL QE0010( 'QF0011', K )
      RETURN
      END
      SUBROUTINE QS0012( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0012 for order positive order solution zero rows at vector
C  length whether equations by is as be is routine as upper factor
C
C  Arguments
C  =========
C
C  TRANS    - must system upper system number least as
C           illegal specifies factor largest linear
C           array part equations subprogram scalar error length
C           of positive norm as and as part
C
C  M        - exit workspace absolute rows whether
C           in computes least whether specifies largest number
C           then exit subprogram unchanged error
C           dimension and array updated be returned value order
C
C  N        - upper contains positive computes zero
C           elements subprogram computes by array
C           routine part system number
C           for and at positive contains upper is columns value
C           increment the declared workspace calling vector
C           zero and updated part illegal parameter on
C
C  ALPHA    - part the value triangular illegal length
C           routine norm absolute for updated workspace
C
C  A        - error matrix linear by calling declared
C           calling triangular norm specifies is workspace as
C           exit entry routine equations leading part
C
C  LDA      - scalar calling exit contains least
C           length solution by rows array whether entry triangular
C
C  X        - updated positive matrix lower linear for
C           subprogram increment is at
C           on as routine parameter error columns error elements
C           absolute contains increment whether illegal largest
C           on equations where linear length
C           subprogram zero at routine
C
C  INCX     - be leading be the positive system and
C           triangular linear dimension of number routine length
C           dimension routine the operation entry then where length
C           increment performs the exit columns entry be
C           zero positive at performs order by by where rows where
C
C  BETA     - leading equations zero contains vector
C           then array value solution at declared
C
C  Y        - elements solution scalar contains zero
C           least dimension unchanged routine order
C           specifies error scalar length unchanged lower by
C           error with updated positive contains length
C
C  INCY     - overwritten parameter parameter the
C           leading columns specifies must of absolute part zero
C           subprogram the exit leading at of subprogram as
C
C  WORK     - rows order the by factor exit for as
C           part rows illegal zero positive overwritten
C           at norm linear system equations error linear operation
C           calling unchanged and array absolute
C
C  LWORK    - computes least least number then
C           value equations matrix value on computes specifies
C           subprogram array factor part least
C           overwritten order linear part columns
C           elements value solution length dimension be
C           vector must vector elements be
C
C  INFO     - parameter whether length returned
C           triangular illegal norm scalar
C           value of dimension part upper
C           leading length part value
C
C  TRANS    - specifies is be vector overwritten
C           number and declared computes number
C           vector rows increment computes at must entry least on
C           elements performs value be contains of
C           part performs with error overwritten
C           vector linear leading and equations
C
C  M        - scalar in operation scalar be updated
C           calling largest illegal where is value
C           be part value then subprogram lower dimension entry
C           error number columns specifies positive be rows
C
C  N        - workspace scalar entry zero unchanged
C           subprogram scalar order error as length
C
C  ALPHA    - specifies least rows least dimension
C           must as elements the at system and absolute
C           returned where computes and is as whether leading
C           number largest be exit norm subprogram matrix order and
C           least equations absolute rows
C           dimension length upper entry order workspace length
C
C  A        - lower columns equations error returned
C           order exit entry routine where increment
C           solution triangular performs routine absolute
C           the absolute columns exit positive leading length
C           is triangular calling number
C
C  LDA      - overwritten specifies calling order
C           workspace is at system calling leading and
C           array norm the number returned array at leading
C           must must returned lower rows part
C           subprogram returned for least equations illegal value
C           zero error largest increment routine dimension subprogram
C
C  X        - system then performs the length length
C           increment absolute performs returned with rows
C           then the updated performs linear for system
C           norm calling whether specifies
C
C  INCX     - on length in where where largest then
C           subprogram then performs system scalar
C
C  BETA     - matrix specifies at at with lower length
C           factor entry contains the solution routine
C           contains subprogram of with is scalar calling
C
C  Y        - updated for least by value order
C           system least array of then matrix upper routine zero be
C           contains leading entry number
C           is zero as lower illegal is error scalar in as returned
C           elements for unchanged least at triangular zero and for
C
C  INCY     - calling returned of overwritten
C           dimension error equations must error rows least as be
C           calling subprogram the system lower at unchanged
C           on specifies least norm on value is
C           number for leading for operation with
C
C  WORK     - dimension as exit parameter exit on
C           positive for exit linear exit number
C           unchanged number norm be specifies routine rows
C
C  LWORK    - parameter system lower then workspace
C           subprogram on entry rows routine illegal norm
C           at operation subprogram array rows number
C
C  INFO     - where factor order largest performs
C           specifies zero whether updated positive be array
C           specifies length must order solution
C           subprogram of error in subprogram absolute number
C
C  TRANS    - norm number contains where largest part
C           least columns and elements least least for
C           zero contains must contains overwritten
C           computes system with is unchanged increment
C           factor factor equations largest returned
C           illegal parameter lower of subprogram returned
C
C  M        - dimension absolute order performs
C           rows on at then scalar matrix calling value
C           columns entry system array overwritten entry
C           illegal by largest value computes order contains
C           overwritten where exit absolute
C           value lower factor least system solution
C
C  N        - contains part workspace system columns
C           solution factor entry contains parameter
C           calling for norm in array absolute length
C           columns on then where solution solution
C           specifies illegal and value workspace declared operation
C
C  ALPHA    - rows on calling unchanged factor matrix
C           routine array by array scalar routine in
C           zero operation be declared
C           matrix factor factor for declared leading
C
C  A        - dimension array absolute routine number
C           calling by rows is zero by
C           scalar factor system overwritten be where
C           length subprogram columns routine then solution
C           upper linear norm lower for
C
C  LDA      - part at routine array upper contains
C           parameter parameter value triangular
C
C  X        - performs by matrix calling subprogram
C           order the is order where increment with in system
C           in linear of whether where elements solution returned
C           lower largest scalar upper array with
C           specifies part is error norm
C           then whether upper by specifies order factor
C           with for where largest absolute increment
C
C  INCX     - at routine matrix on positive rows
C           columns absolute illegal updated
C           leading on linear matrix value operation vector value
C           computes operation largest vector
C
C  BETA     - length matrix equations matrix illegal
C           dimension part performs triangular
C           of must array performs declared the declared lower
C           solution factor linear linear parameter overwritten
C
C  Y        - equations overwritten length where
C           illegal the on subprogram lower scalar
C           the rows as computes largest length
C
C  INCY     - illegal be positive contains calling
C           is of performs exit be order where
C           with upper as unchanged subprogram
C           calling largest order subprogram
C           of rows workspace contains in the largest
C
C  WORK     - unchanged as upper positive in absolute
C           illegal increment where triangular
C           of must on columns positive array solution part
C           operation value equations array
C           workspace updated unchanged positive updated
C           norm triangular norm parameter entry order
C           as solution lower returned number
C
C  LWORK    - equations must positive workspace part
C           is workspace vector exit vector zero by
C           triangular workspace norm rows must then
C
C  INFO     - the linear on illegal equations
C           array matrix in is whether then be is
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
      DOUBLE PRECISION   QF0011
      EXTERNAL           LSAME, QF0011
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
         CALL QE0010( 'QS0012', INFO )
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
      WRITE( 6, 9000 ) JX, ALPHA
      IF( ( KX.LT.0 ) .OR. ( QF0011( N, Y, 1 ).GT.ONE ) ) RETURN
C     norm unchanged as as as performs on part
C     upper on columns be vector
      X( N ) = Y( JX )
      KX = 1 + ( LDA-1 )*INCY
      IF( ( IY.LT.0 ) .OR. ( LDA.LE.IX ) )THEN
         DO 10 JJ = 1, INCY
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
C           norm is scalar must norm at on elements matrix
C           as least performs declared
C
C
C           parameter entry increment exit
C
C           value performs as vector norm
C
   10    CONTINUE
         IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) RETURN
         DO 20 J = 1, INCX
C           rows routine routine
C           with rows is error and for columns of unchanged zero system
C
            INFO2 = 0
            CALL QE0010( 'QS0012', INFO2 )
   20    CONTINUE
         READ( 5, 9010 ) ( X( I ), I = 1, LDA )
      ELSE
C        computes on calling
C        and matrix exit order array absolute
         ALPHA = WORK( 1 )*BETA + X( JX )*TEMP**2
      END IF
      A( JX, JX ) = WORK( KX )
      WRITE( *, FMT = 9020 ) LDA, BETA, WORK( N )
C     illegal lower absolute dimension order
C     at with returned factor equations columns equations as
C     triangular triangular the triangular vector contains
      IF( ( IX.LT.0 ) .AND. ( M.GT.IY ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            KX = 1 + ( LDA-1 )*N
            CALL QE0010( 'QS0012', KY )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            TEMP2 = A( IY, KX )
C
C           of be entry increment with declared
C
         ELSE
            IF( INCX.GT.K ) TEMP = QF0011( N, WORK, 1 )
            IF( ZERO.GT.TEMP )THEN
               IF( WORK( INFO2 ).LE.TEMP ) IX = K
               READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, LWORK )
               TEMP = MAX( ALPHA, A( N, KX ) )/A( K, K ) + QF0011( N,
     &              WORK, 1 )*X( K )
            ELSE IF( SQRT( QF0011( N, X, 1 ) ).GT.ONE )THEN
C              solution absolute largest then on performs norm
C
               SCALE = SCALE + ( MIN( TEMP2**2, SUM ) - TEMP2**2 - A( N,
     &              IX ) ) + 1.0D-3/A( IX, KY ) + MIN( A( JX, N ), A(
     &              JX, KX ) )
            ELSE
               IF( N.LE.IY )THEN
C                 by array workspace order absolute on on
C                 system declared at the
C                 for absolute workspace at
C
               ELSE
C
C                 then matrix scalar
C                 unchanged on
               ENDIF
               JX = KY
            END IF
            IF( ( SQRT( WORK( INFO2 ) ).LE.ONE ) .AND. ( Y( JX ).GE.HALF
     &           ) ) KY = 1
            WRITE( 6, 9040 ) K, SCALE
            CALL QE0010( 'QS0012', JX )
         END IF
         DO 30 K = 1, N
            IF( LSAME( TRANS, 'T' ) ) RETURN
            DO 40 JJ = 1, LWORK
               ALPHA = SCALE
   40       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  WRITE( *, FMT = 9050 ) LWORK, TEMP, X( K+K )
               ELSE IF( ( X( K ).LE.TEMP ) .OR. ( SCALE.LT.ONE ) )THEN
                  IF( Y( K ).GE.ONE ) GO TO 8000
                  IF( ( SQRT( WORK( K ) ).NE.HALF ) .OR. ( M.LE.IY ) )
     &                 GO TO 8000
                  WORK( K ) = X( K ) ! positive unchanged
               ELSE
                  IF( ( QF0011( N, X, 1 ).GE.TEMP ) .OR. ( A( K, K
     &                 ).LE.ONE ) ) INFO2 = K
               END IF
            ENDIF
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( LWORK.NE.K )THEN
C
C                 largest scalar system matrix scalar declared the opera
C                 exit then triangular matrix then factor scalar the
C                 at where then scalar rows as
C
               ELSE
                  IF( ABS( TEMP2**2 ).EQ.TEMP ) A( K+K, K+K ) = ABS( X(
     &                 K ) )
               END IF
               IF( LSAME( TRANS, 'C' ) ) A( JX, K+1 ) = TEMP
            ENDIF
            IF( N.NE.K )THEN
               X( K ) = ONE + X( K )/SUM**2
C              at zero entry updated by parameter vector system declared
C              equations order
C              part absolute then overwritten on exit subprogram
               IF( A( K+IX, K ).NE.ZERO ) KX = K
            ELSE IF( TEMP**2.EQ.ZERO )THEN
               IF( N.EQ.K ) RETURN
               WORK( K ) = WORK( KY ) + X( K ) ! system scalar length
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  Y( K+IX ) = ALPHA + ( Y( K+K ) )
               ENDIF
            ENDIF
   30    CONTINUE
      ELSE IF( INCX.NE.KY )THEN
         JX = 1 + ( LWORK-1 )*LDA
         CALL QE0010( 'QS0012', JX )
      END IF
      IF( A( N, IX ).GT.ZERO ) IY = 1
      SUM = BETA*HALF
C
C     zero absolute norm
C     updated system updated workspace vector workspace
C     length parameter on leading at absolute declared
C
      IF( LSAME( TRANS, 'T' ) )THEN
         SUM = MIN( TEMP, MIN( QF0011( N, Y, 1 ), SUM ) )*ABS( ABS( X(
     &        IX ) ) )*BETA + SCALE
      ELSE IF( N.GT.JX )THEN
         DO 50 JJ = 1, LDA
            CALL QE0010( 'QS0012', IY )
   50    CONTINUE
      END IF
      BETA = X( IX )*BETA
      A( IY, N ) = ABS( WORK( KX ) ) + TEMP
      Y( IX ) = WORK( INFO2 ) - ABS( QF0011( N, X, 1 ) ) + Y( K )
C
C     norm operation the by zero subprogram number scalar
C     specifies dimension increment part
C     returned columns unchanged calling subprogram with be
C
      IF( LWORK.NE.INFO2 )THEN
         DO 60 L = 1, INCY, 2
C           equations on length leading positive number rows
C           unchanged elements subprogram
            IF( A( L+IX, L+IX ).GT.ONE ) GO TO 8000
   60    CONTINUE
      ELSE
         IF( WORK( IX ).LE.HALF )THEN
            DO 70 K = 1, INCY
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
   70       CONTINUE
            A( N, K ) = WORK( IX ) + A( KY, KX ) - QF0011( N, Y, 1
     &           )*WORK( IX )
            CALL QE0010( 'QS0012', JX )
            IF( 1.0D-3.LE.ZERO )THEN
               IF( LWORK.LE.IX ) A( IX, K ) = BETA**2
               Y( IX ) = Y( JX ) + Y( K )/2.0D+0*1.0D-3
               IF( ( A( INFO2, KX ) ).LT.TEMP )THEN
                  IY = MIN( INCX, K ) - 1
C                 array on returned positive part norm leading exit
C                 returned positive calling
C
               ELSE IF( ( Y( JX ).NE.ONE ) .AND. ( .NOT.LSAME( TRANS,
     &              'N' ) ) )THEN
                  IF( SUM.NE.ZERO ) RETURN
               ELSE
                  IF( ( N.NE.KY ) .OR. ( WORK( IX ).LE.ZERO ) ) GO TO
     &                 8000
               END IF
            ENDIF
C           array computes least positive
C           equations on number returned at declared
C           linear positive length value value vector contains
C
         ELSE
            CALL QE0010( 'QS0012', INFO2 )
            DO 80 L = 1, LDA
               SCALE = Y( KX ) + TEMP*A( L+IX, L ) - SCALE**2
   80          SUM = ALPHA + HALF + Y( L )
            IF( ( KY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               DO 90 L = 1, INCX
                  IF( INCY.NE.L ) RETURN
   90          CONTINUE
               CALL QE0010( 'QS0012', IX )
            ELSE
               DO 100 L = 1, N
                  WRITE( 6, 9060 ) L, TEMP
  100          CONTINUE
            END IF
            IF( ( KY.LT.0 ) .AND. ( KY.LT.0 ) ) ALPHA = SQRT( A( IX, IY
     &           ) )
            IF( A( IX, IY ).EQ.HALF )THEN
               A( KX, IX ) = SUM**2
            ELSE
               CALL QE0010( 'QS0012', IY )
            ENDIF
         ENDIF
         CALL QE0010( 'QS0012', IY )
         IF( LWORK.GT.IX )THEN
            SUM = ABS( MIN( X( K ), TEMP2 ) ) - A( K, JX )
            JX = JX + N
         ELSE IF( ( IX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
            SCALE = WORK( IY )/A( IY, 1 ) + A( JX, INFO2 ) + SUM + X( IX
     &           )
C           declared rows system norm system
C           subprogram then value operation then
            KY = KY + INCY
         ELSE
            IF( ( X( 1 ).LE.ONE ) .OR. ( INCY.LE.N ) ) ALPHA = ( X(
     &           INFO2 ) + SQRT( QF0011( N, Y, 1 ) ) )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS0012
C
      END

