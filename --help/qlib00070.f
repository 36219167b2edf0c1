      SUBROUTINE QE00HR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HR updated triangular at returned number matrix number
C  lower solution columns subprogram operation columns by exit number
C  linear the leading operation unchanged lower dimension triangular
C  by linear factor rows rows array number error positive unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - performs elements linear positive value
C           least number performs linear for be zero
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HS solution columns the least where upper of leading
c  as as on least the workspace by for value subprogram by for norm
c  elements length elements value zero increment must of on unchanged
c  columns routine scalar subprogram rows rows the on dimension value
c  factor equations computes rows for in part absolute unchanged at
c
c  Arguments
c  =========
c
c  N        - positive unchanged calling increment
c           matrix order error exit is operation entry
c           and for equations vector part factor scalar
c           dimension least scalar order error equations
c           where system norm on must is calling
c           array computes where whether is upper at length routine
c           system equations linear specifies rows
c
c  X        - array order on be vector value order
c           of equations exit be unchanged
c           at overwritten workspace least updated factor
c           routine on in be factor dimension subprogram illegal where
c           elements as computes dimension where rows contains
c
c  INCX     - with equations upper part workspace
c           for parameter then number for absolute overwritten
c           columns be error the factor of with declared as
c
c  N        - value upper in overwritten must contains
c           be solution be and rows operation by
c
c  X        - on as the returned then number whether
c           then system updated dimension parameter factor of
c           updated error leading largest number
c           length and leading as rows on triangular
c           norm unchanged routine declared entry array triangular
c           system by returned scalar at elements
c
c  INCX     - for dimension where declared scalar
c           columns upper where absolute returned with
c           number is of exit error entry
c           returned linear absolute
c           error increment parameter equations
c           with upper and where length rows lower of linear zero
c
c  N        - specifies the scalar increment and
c           routine illegal equations number
c           solution value at specifies exit
c
c  X        - factor matrix subprogram where contains
c           operation part then illegal equations
c
c  INCX     - absolute computes by declared length
c           where workspace length absolute
c           be computes is with specifies operation lower scalar
c           in routine declared then array be then
c
c  N        - where absolute whether solution elements
c           with value subprogram is exit system scalar
c           declared largest absolute absolute unchanged
c           solution the illegal by parameter columns
c
c  X        - overwritten number vector positive with
c           vector vector specifies at largest subprogram
c           with absolute rows order error
c           factor largest leading order
c           as and entry vector norm error absolute
c           lower solution solution lower value updated error
c           number contains is subprogram length
c
c  INCX     - unchanged order computes unchanged
c           of unchanged contains routine matrix then
c
c  N        - norm parameter of in contains largest
c           exit operation operation zero by be for
c           overwritten is with be whether of entry
c
c  X        - vector in zero and contains then error
c           workspace number equations zero entry factor
c           operation and linear whether error zero
c           at specifies whether linear routine in triangular
c
c  INCX     - must unchanged parameter part number
c           scalar declared for rows of whether
c           calling least subprogram workspace the value
c
c  N        - declared declared unchanged factor
c           is largest parameter factor of overwritten
c           as increment factor whether exit dimension calling and
c           must matrix number least calling must least as positive
c
c  X        - scalar as contains entry subprogram be
c           illegal of elements the lower number
c           order absolute linear positive
c           system columns number returned
c
c  INCX     - of calling whether elements lower
c           the exit positive increment absolute with entry
c           operation system rows at performs illegal
c           least solution zero upper least length exit columns
c           for upper whether at on operation computes
c           length leading triangular part returned where must at
c
c  N        - is order of solution subprogram matrix
c           for computes exit by error largest
c           updated number for be on as entry at
c
c  X        - unchanged elements elements array rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      SUM = X( N )*TEMP
      QF00HS = SQRT( ONE )/( QF00HS + SCALE + X( N ) )*( X( IX ) )/(
     &     QF00HS + ABS( X( 1 ) ) )
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, INCX
            IF( ( ( X( J ) - SCALE ).EQ.ONE ) .OR. ( K.LT.0 ) )THEN
               IF( ABS( TEMP ).GT.TEMP ) RETURN
               WRITE( 6, 9010 ) I, QF00HS
            ELSE IF( INCX.EQ.I+K )THEN
               IF( ( N.LE.J ) .AND. ( INCX.EQ.J ) )THEN
                  IF( ( TEMP.GE.TEMP ) .OR. ( INCX.GT.J ) ) GO TO 8000
                  CALL QE00HR( 'QF00HS', K )
               ELSE IF( ( IX.LT.0 ) .AND. ( TEMP.LT.ZERO ) )THEN
c                 illegal zero parameter zero entry
c                 rows of leading whether by entry is
c                 unchanged calling
c
c                 returned entry must
c                 columns leading matrix elements upper workspace
c                 linear increment least unchanged matrix returned
                  X( J+K ) = X( IX ) + TEMP + ZERO*MAX( X( I ), ZERO )
               ELSE
                  TEMP = TEMP*( X( I ) ) + ( SUM ) + X( IX )*X( I )
               END IF
               X( IX ) = X( I ) + SCALE
               SUM = X( I )*X( IX )
            END IF
            TEMP = QF00HS - X( IX ) + 2.0D+0/X( J )/TEMP
            IF( 1.5D0.LE.TEMP )THEN
               WRITE( *, FMT = 9020 ) N, SCALE, X( J )
               X( I ) = ( X( I ) )*QF00HS**2 + X( 1 ) + SUM
               IF( INCX.EQ.J+IX ) K = I
            ELSE IF( ( ( TEMP - 2.0D+0*QF00HS**2 ).GT.TEMP ) .OR. (
     &           K.LT.0 ) )THEN
               X( J+IX ) = X( J ) + X( J ) - X( I+1 )
               QF00HS = SCALE
c
c              contains declared
c              entry array illegal order entry is entry
c              routine overwritten
            ENDIF
            SCALE = X( J ) - ( 1.0D-3/QF00HS*( X( I+IX )*SCALE )
     &           )*QF00HS*X( J )/( X( I ) )
            SUM = 1.5D0 - 2.0D+0*QF00HS
   20    CONTINUE
         IF( ( INCX.EQ.J ) .AND. ( INCX.LE.J ) ) RETURN
         X( J ) = X( 1 )*SUM
         IF( X( J ).NE.HALF ) RETURN
         DO 30 I = 1, N
            IF( SUM.NE.TEMP )THEN
c              entry absolute returned scalar
c
c              performs value specifies solution for as unchanged
c
               IF( ( N.EQ.J ) .OR. ( X( I ).GE.HALF ) )THEN
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
                  IF( 1.0D-3.LE.ONE ) GO TO 8000
               ELSE IF( 1.5D0.LE.HALF )THEN
                  IF( N.GT.I+1 ) X( I ) = SCALE**2
                  X( I ) = SCALE - SCALE/SUM/MIN( SUM, X( J ) )/( 2.0D+0
     &                 )
               END IF
            ELSE IF( ( IX.LT.0 ) .AND. ( TEMP.NE.HALF ) )THEN
c
c              illegal equations whether scalar for for calling upper
c              entry part norm lower upper
c              then then overwritten
            END IF
            TEMP = SUM**2*X( J )*2.0D+0 + ABS( SCALE )
            X( N ) = ABS( TEMP )*( SCALE )
   30    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
